/*
 * Hides the panel's channel buttons, lets the base class decide whether the more-games button
 * returns, and opens AttentionView on a click.
 */
#include "core/Area3.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/MethodRegistry.h"
#include "frame/ViewBase.h"

namespace tl {

TL_REGISTER_COMPONENT(Area3);
TL_REGISTER_METHOD(Area3, ClickAttention);
TL_REGISTER_METHOD(Area3, ClickRankList);
TL_REGISTER_METHOD(Area3, ClickMoreGame);

void Area3::Init() {
    HideAll({&btnMoreGame, &btnRukou, &btnRank, &btnAttention});
    // Has to follow HideAll, which would otherwise hide the button again.
    ShowMoreGame(btnMoreGame);
}

void Area3::ClickAttention() { ViewBase::ShowScreen("AttentionView"); }

void Area3::Reflect(Reflector& r) {
    r("btnRukou", btnRukou);
    r("btnMoreGame", btnMoreGame);
    r("btnRank", btnRank);
    r("btnAttention", btnAttention);
}

}  // namespace tl
