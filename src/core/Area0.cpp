/*
 * Puts the panel's buttons into their opening state and answers their clicks. Init hides the
 * channel buttons, lets the base class bring back the more-games one and sets the map button by
 * depth; Refresh afterwards redoes only the Dragon Boat entry. The click methods open screens by
 * name, or change GameData directly and confirm with a tip.
 */
#include "core/Area0.h"

#include "config/ConfigInit.h"
#include "config/GameConfig.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/MethodRegistry.h"
#include "frame/Tips.h"
#include "frame/ViewBase.h"

namespace tl {

TL_REGISTER_COMPONENT(Area0);
TL_REGISTER_METHOD(Area0, ClickMap);
TL_REGISTER_METHOD(Area0, ClickNotice);
TL_REGISTER_METHOD(Area0, ClickDuanWu);
TL_REGISTER_METHOD(Area0, ClickAttention);
TL_REGISTER_METHOD(Area0, ClickAddShortcut);
TL_REGISTER_METHOD(Area0, ClickAddActivityFish);
TL_REGISTER_METHOD(Area0, ClickAddActivityProp);
TL_REGISTER_METHOD(Area0, ClickRankList);
TL_REGISTER_METHOD(Area0, ClickMoreGame);

void Area0::Init() {
    // The order matters: HideAll switches tMoreGame off, and ShowMoreGame then decides whether it
    // comes back. btnDuanWu stays hidden until a Refresh finds the festival running.
    HideAll({&tMoreGame, &btnRukou, &btnAddShortcut, &btnRank, &btnDuanWu, &btnAttention});
    ShowMoreGame(tMoreGame);
    CheckMap();
}

void Area0::CheckMap() {
    // The bound is inclusive: a depth of 200 shows the button, 199 hides it.
    if (mapBtnGo) mapBtnGo->SetActive(GameData::Single().MaxDepth() >= kMapDepth);
}

void Area0::Refresh() { ChechActivity(); }

void Area0::ChechActivity() {
    if (!btnDuanWu) return;
    // Without the config loader the festival counts as ended, so the entry is hidden.
    bool ended = ConfigInit::Instance ? ConfigInit::Instance->GameConfig().IsDuanWuEnd() : true;
    btnDuanWu->SetActive(!ended);
}

void Area0::ClickMap() { ViewBase::ShowScreen("MapView"); }

void Area0::ClickNotice() {
    LogInfo("点击了公告");
    ViewBase::ShowScreen("Notice");
}

void Area0::ClickDuanWu() { ViewBase::ShowScreen("ActivityDuanWuView"); }

void Area0::ClickAttention() { ViewBase::ShowScreen("AttentionView"); }

// The desktop build has no desktop-shortcut service; the completion callback would do nothing anyway.
void Area0::ClickAddShortcut() { LogWarning("添加桌面快捷方式：此平台不支持"); }

void Area0::ClickAddActivityFish() {
    bool added = GameData::Single().AddOneOfEachFish(GameConfig::FishType::ActivityFish);
    Tips::Show(added ? "添加了鱼" : "不要太贪心！");
}

void Area0::ClickAddActivityProp() {
    if (auto* duanWu = GameData::Single().DuanWu()) {
        duanWu->sz += 10;
        duanWu->yz += 10;
        duanWu->mi += 10;
    }
    Tips::Show("添加了绳子、叶子、米各10个");
}

void Area0::Reflect(Reflector& r) {
    r("btnRukou", btnRukou);
    r("tMoreGame", tMoreGame);
    r("btnDuanWu", btnDuanWu);
    r("btnRank", btnRank);
    r("btnAddShortcut", btnAddShortcut);
    r("btnAttention", btnAttention);
    r("mapBtnGo", mapBtnGo);
}

}  // namespace tl
