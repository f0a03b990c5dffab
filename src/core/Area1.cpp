/*
 * Keeps the scale count and the pointing hand in step with the LongMen record in GameData. Init
 * sets the buttons; apart from that, each enable redraws at once and listens for refresh_money,
 * whose handler calls the same Refresh, until the disable stops listening.
 */
#include "core/Area1.h"

#include "data/GameData.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "frame/EventKeys.h"
#include "frame/EventManager.h"
#include "frame/ViewBase.h"

namespace tl {

TL_REGISTER_COMPONENT(Area1);
TL_REGISTER_METHOD(Area1, ClickLongMen);
TL_REGISTER_METHOD(Area1, ClickAttention);
TL_REGISTER_METHOD(Area1, ClickRankList);
TL_REGISTER_METHOD(Area1, ClickMoreGame);

void Area1::Reflect(Reflector& r) {
    r("btnLongMen", btnLongMen);
    r("handObj", handObj);
    r("tLonglin", tLonglin);
    r("btnRukou", btnRukou);
    r("btnMoreGame", btnMoreGame);
    r("btnRank", btnRank);
    r("btnAttention", btnAttention);
}

void Area1::Init() {
    HideAll({&btnMoreGame, &btnRukou, &btnRank, &btnAttention});
    ShowMoreGame(btnMoreGame);
}

void Area1::OnEnable() {
    // Redrawn here because events sent while the panel was disabled did not reach it.
    Refresh();
    EventManager::Single().AddListener(EventKeys::refresh_money, this, &Area1::OnRefresh);
}

void Area1::OnDisable() {
    EventManager::Single().RemoveListener(EventKeys::refresh_money, this, &Area1::OnRefresh);
}

void Area1::Refresh() {
    auto* longMen = GameData::Single().LongMen();
    // Without a record the label and the hand keep their last state.
    if (!longMen) return;
    if (tLonglin) tLonglin->SetText(std::to_string(longMen->cnob));
    // The bound is strict: 20 scales leave the hand hidden, 21 show it unless the activity is
    // finished.
    if (handObj) handObj->SetActive(longMen->cnob > kHandScales && !longMen->finished);
}

void Area1::ClickLongMen() { ViewBase::ShowScreen("ActivityLongMenView"); }

void Area1::ClickAttention() { ViewBase::ShowScreen("AttentionView"); }

}  // namespace tl
