/*
 * Runs the two tabs of the festival screen on the festival record held by GameData. Show opens the
 * popup and Init selects the first tab; OnClickTable then swaps the panels and calls the refresh
 * method of the one it shows. The refresh methods draw from the saved counters, while the claim
 * and trade handlers test the same conditions again, change the data, save and refresh. Without a
 * festival record the screen does not open and those handlers return at once.
 */
#include "screens/ActivityDuanWuView.h"

#include <algorithm>

#include "config/ConfigInit.h"
#include "data/ActivityDuanWu.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "frame/GrayscaleController.h"
#include "frame/SoundManager.h"
#include "frame/TextFormat.h"
#include "frame/Tips.h"
#include "localization/ScreenText.h"
#include "screens/DuiHuanChild.h"

namespace tl {

TL_REGISTER_COMPONENT(ActivityDuanWuView);
TL_REGISTER_METHOD(ActivityDuanWuView, Show);
TL_REGISTER_METHOD(ActivityDuanWuView, OnClickTable);
TL_REGISTER_METHOD(ActivityDuanWuView, ClickGetRole);
TL_REGISTER_METHOD(ActivityDuanWuView, ClickGetShip);
TL_REGISTER_METHOD(ActivityDuanWuView, ClickClose);

Ref<ActivityDuanWuView> ActivityDuanWuView::Instance;

void ActivityDuanWuView::Reflect(Reflector& r) {
    ViewBase::Reflect(r);
    r("duihuan", duihuan);
    r("jizi", jizi);
    r("btnSprite", btnSprite);
    r("btnImage", btnImage);
    r("duihuanCfg", duihuanCfg);
    r("shipID", shipID);
    r("roleId", roleId);
    r("duiHuanChild", duiHuanChild);
    r("tzz", tzz);
    r("tmi", tmi);
    r("tsz", tsz);
    r("tRoleCount", tRoleCount);
    r("tTimeOut", tTimeOut);
    r("jiziImage", jiziImage);
    r("jiziImage2", jiziImage2);
    r("btnGetShip", btnGetShip);
    r("btnGetRole", btnGetRole);
    r("btnGetSprite", btnGetSprite);
}

void ActivityDuanWuView::Awake() {
    ViewBase::Awake();
    Instance = this;
}

void ActivityDuanWuView::OnDestroy() {
    // Cleared only by its current holder, so a newer view that has already taken over Instance in
    // Awake keeps it.
    if (Instance == this) Instance.Reset();
    ViewBase::OnDestroy();
}

bool ActivityDuanWuView::OnBack() {
    ClickClose();
    return true;
}

ActivityDuanWu* ActivityDuanWuView::duanWu() const { return GameData::Single().DuanWu(); }

static bool Owns(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

static void SetText(const Ref<Label>& l, const std::string& s) {
    if (l) l->SetText(s);
}

std::string ActivityDuanWuView::TimeLeftText(long long seconds) {
    // A festival already over reads 0 days 0 hours rather than a negative time.
    seconds = std::max(seconds, 0LL);
    // Whole days come first, then the whole hours of the remainder; minutes are dropped. For
    // 100000 seconds, 100000 / 86400 gives 1 day and the remaining 13600 / 3600 gives 3 hours.
    return FillText(ScreenText("duanwutime", "活动剩余时间\n{0}天{1}小时"),
                    {std::to_string(seconds / 86400), std::to_string(seconds % 86400 / 3600)});
}

void ActivityDuanWuView::Show() {
    if (!duanWu()) {
        LogWarning("端午活动没有数据");
        return;
    }
    SoundManager::Play("UIClick");
    AnimPopupShow();
    Init();
}

void ActivityDuanWuView::Init() {
    // -1 matches no tab, so OnClickTable(0) gets past its same-tab test even if that tab was open
    // last time, and it stays silent because Show has already played the click.
    nowIndex = -1;
    OnClickTable(0);
    if (ConfigInit::Instance)
        if (auto left = ConfigInit::Instance->GameConfig().DuanWuSecondsLeft())
            SetText(tTimeOut, TimeLeftText(*left));
}

void ActivityDuanWuView::Hide() { AnimPopupHide(); }

void ActivityDuanWuView::ClickClose() {
    if (!contentShowing()) return;
    SoundManager::Play("UIClick");
    Hide();
}

void ActivityDuanWuView::OnClickTable(int index) {
    // Picking the open tab again, or an index other than 0 and 1, changes nothing, so the panel is
    // not redrawn.
    if (index == nowIndex || index < 0 || index > 1) return;
    if (nowIndex != -1) SoundManager::Play("UIClick");
    nowIndex = index;
    if (duihuan) duihuan->SetActive(false);
    if (jizi) jizi->SetActive(false);
    if (index == 0) {
        if (duihuan) duihuan->SetActive(true);
        RefreshDuiHuan();
    } else {
        if (jizi) jizi->SetActive(true);
        RefreshJiZi();
    }
    if (btnSprite.size() >= 2)
        for (size_t i = 0; i < btnImage.size(); ++i)
            if (btnImage[i]) btnImage[i]->SetSprite(btnSprite[static_cast<int>(i) == nowIndex ? 1 : 0]);
}

// The active flag decides both whether the button reacts and which of its two pictures it shows,
// so the look follows the click state.
void ActivityDuanWuView::SetSkinButton(const Ref<Button>& button, bool active,
                                       const std::string& text) const {
    if (!button) return;
    button->SetInteractable(active);
    if (btnGetSprite.size() >= 2)
        if (auto* image = button->node()->GetComponent<Image>())
            image->SetSprite(btnGetSprite[active ? 0 : 1]);
    if (Node* child = button->node()->Find("Text"))
        if (auto* label = child->GetComponent<Label>()) label->SetText(text);
}

void ActivityDuanWuView::RefreshDuiHuan() {
    auto* dw = duanWu();
    if (!dw) return;
    SetText(tzz, std::to_string(dw->yz));
    SetText(tmi, std::to_string(dw->mi));
    SetText(tsz, std::to_string(dw->sz));

    bool owned = Owns(GameData::Single().Roles(), roleId);
    bool affordable = dw->sz >= kRoleCost && dw->yz >= kRoleCost && dw->mi >= kRoleCost;
    SetSkinButton(btnGetRole, affordable && !owned,
                  owned ? ScreenText("exchanged", "已兑换") : ScreenText("trade", "兑换"));
    SetText(tRoleCount, FillText(ScreenText("rolelimit", "限购:{0}/1"), {owned ? "0" : "1"}));

    // Rows and offers are paired by index, and the shorter list ends the loop. counts can be
    // shorter than the offers because ClickGetDuiHuan grows it on demand, so a missing entry reads
    // as 0 trades made.
    for (size_t i = 0; i < duiHuanChild.size() && i < duihuanCfg.size(); ++i) {
        DuiHuanChild* child = duiHuanChild[i].get();
        if (!child) continue;
        const DuiHuanItem& offer = duihuanCfg[i];
        int made = i < dw->counts.size() ? dw->counts[i] : 0;
        bool available = dw->sz >= offer.sz && dw->yz >= offer.zz && dw->mi >= offer.mi && made < offer.limit;
        child->SetBtnLabel(made < offer.limit ? ScreenText("trade", "兑换")
                                              : ScreenText("soldout", "已领完"));
        // Shows the trades left: a limit of 5 with 2 made reads 3/5.
        child->SetBtnTip(FillText(ScreenText("offerlimit", "限购: {0}/{1}"),
                                  {std::to_string(offer.limit - made), std::to_string(offer.limit)}));
        child->SetBtnGray(!available);
        Ref<ActivityDuanWuView> self(this);
        // Copied into the callback, so that each row still trades its own offer after the loop has
        // ended.
        int index = static_cast<int>(i);
        child->Refresh(offer, [self, index] {
            if (self) self->ClickGetDuiHuan(index);
        });
    }
}

void ActivityDuanWuView::ClickGetDuiHuan(int index) {
    auto* dw = duanWu();
    if (!dw || index < 0 || index >= static_cast<int>(duihuanCfg.size())) return;
    SoundManager::Play("UIClick");
    const DuiHuanItem& offer = duihuanCfg[index];
    // counts must reach this index before it is read or raised below; new entries start at 0 and
    // existing ones stay.
    if (dw->counts.size() <= static_cast<size_t>(index)) dw->counts.resize(index + 1, 0);
    auto& data = GameData::Single();
    // The limit is tested before the materials, so a used-up offer reports the limit even when the
    // player is also short of materials.
    if (dw->counts[index] >= offer.limit) {
        Tips::Show(ScreenText("tradelimit", "已达对换上限"));
    } else if (dw->sz >= offer.sz && dw->yz >= offer.zz && dw->mi >= offer.mi) {
        dw->sz -= offer.sz;
        dw->yz -= offer.zz;
        dw->mi -= offer.mi;
        if (offer.propType == GameConfig::PropType::Bait) {
            data.SetBait(data.Bait() + offer.add);
            Tips::Show(FillText(ScreenText("gotbait", "获得{0}鱼饵"), {std::to_string(offer.add)}));
        } else {
            data.AddMoney(offer.add);
            Tips::Show(FillText(ScreenText("gotmoney", "获得{0}金钱"), {std::to_string(offer.add)}));
        }
        dw->counts[index] += 1;
        // Saved after payment, reward and count have all changed, so the save does not catch a
        // half-done trade.
        data.SaveData();
        RefreshDuiHuan();
    } else {
        Tips::Show(ScreenText("nomaterials", "材料不足"));
    }
}

void ActivityDuanWuView::ClickGetRole() {
    auto* dw = duanWu();
    if (!dw) return;
    SoundManager::Play("UIClick");
    auto& data = GameData::Single();
    // Ownership comes before the price, so a second click cannot pay for the skin again or add a
    // duplicate id.
    if (Owns(data.Roles(), roleId)) {
        Tips::Show(ScreenText("skinclaimed", "已领取皮肤"));
    } else if (dw->sz >= kRoleCost && dw->yz >= kRoleCost && dw->mi >= kRoleCost) {
        dw->sz -= kRoleCost;
        dw->yz -= kRoleCost;
        dw->mi -= kRoleCost;
        Tips::Show(ScreenText("gotskin", "恭喜获得皮肤"));
        data.Roles().push_back(roleId);
        data.SaveData();
        data.SaveUnion();
        RefreshDuiHuan();
    } else {
        Tips::Show(ScreenText("nomaterials", "材料不足"));
    }
}

bool ActivityDuanWuView::CardsComplete() const {
    auto* dw = duanWu();
    if (!dw) return false;
    // The size of jiziImage sets how many cards make the set: with 5 pictures, ids 0 to 4 must be
    // in zika. The order in which they were collected does not matter.
    for (size_t i = 0; i < jiziImage.size(); ++i)
        if (!Owns(dw->zika, static_cast<int>(i))) return false;
    return true;
}

void ActivityDuanWuView::RefreshJiZi() {
    auto* dw = duanWu();
    if (!dw) return;
    for (size_t i = 0; i < jiziImage.size(); ++i) {
        // 1 greys a missing card and 0 leaves an owned one in colour; both pictures of the pair
        // get the same value.
        float grey = Owns(dw->zika, static_cast<int>(i)) ? 0.f : 1.f;
        if (jiziImage[i]) jiziImage[i]->SetGrayscale(grey);
        if (i < jiziImage2.size() && jiziImage2[i]) jiziImage2[i]->SetGrayscale(grey);
    }
    bool owned = Owns(GameData::Single().Ships(), shipID);
    SetSkinButton(btnGetShip, CardsComplete() && !owned,
                  owned ? ScreenText("conformed", "已领取") : ScreenText("conform", "领取"));
}

void ActivityDuanWuView::ClickGetShip() {
    if (!duanWu()) return;
    SoundManager::Play("UIClick");
    auto& data = GameData::Single();
    // The cards are checked, not spent: zika stays as it was, and the entry in the ship list is
    // what stops a second claim.
    if (Owns(data.Ships(), shipID)) {
        Tips::Show(ScreenText("skinclaimed", "已领取皮肤"));
    } else if (CardsComplete()) {
        Tips::Show(ScreenText("gotskin", "恭喜获得皮肤"));
        data.Ships().push_back(shipID);
        data.SaveUnion();
        RefreshJiZi();
    } else {
        Tips::Show(ScreenText("cardsmissing", "未集齐字卡"));
    }
}

}  // namespace tl
