/*
 * Drives a once-a-day coin gift whose state lives in two stored preferences, under keys the
 * derived class supplies: the last claim date and whether the first gift was taken. Start hides
 * the panel, wires the buttons, then lets the derived class connect its own before the first
 * Refresh. A claim pays, records both preferences, redraws and hides.
 */
#include "platform/DailyGiftView.h"

#include "data/DataCenter.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "frame/EscClose.h"
#include "frame/SoundManager.h"

namespace tl {

void DailyGiftView::Reflect(Reflector& r) {
    ViewBase::Reflect(r);
    r("claimBtn", claimBtn);
    r("giftBtn", giftBtn);
    r("claimed", claimed);
    r("firstReward", firstReward);
    r("secondReward", secondReward);
}

void DailyGiftView::Start() {
    HideWithoutAnim();
    Ref<DailyGiftView> self = this;
    if (giftBtn)
        giftBtn->onClick.AddListener([self] {
            if (!self) return;
            SoundManager::Play("UIClick");
            self->Show();
        });
    if (claimBtn)
        claimBtn->onClick.AddListener([self] {
            if (!self) return;
            SoundManager::Play("UIClick");
            self->ClaimReward();
        });
    Connect();
    Refresh();
}

void DailyGiftView::Update() {
    if (EscCloses(this)) Hide();
}

std::string DailyGiftView::ClaimDate() const { return DataCenter::Instance().GetString(DateKey()); }
void DailyGiftView::SetClaimDate(const std::string& day) {
    DataCenter::Instance().SetString(DateKey(), day);
    DataCenter::Instance().PrefsSave();
}
// True once the first gift has been taken; a stored value other than 1 still earns firstReward.
bool DailyGiftView::IsFirstClaimed() const { return DataCenter::Instance().GetInt(FirstClaimedKey()) == 1; }
// Does not flush by itself; ClaimReward calls it before SetClaimDate, whose PrefsSave follows both
// writes.
void DailyGiftView::SetIsFirstClaimed(bool first) {
    DataCenter::Instance().SetInt(FirstClaimedKey(), first ? 1 : 0);
}
bool DailyGiftView::ClaimedToday() const { return ClaimDate() == GameData::Today(); }

void DailyGiftView::Show() {
    AnimPopupShow();
    Refresh();
}

void DailyGiftView::ClickClose() {
    SoundManager::Play("UIClick");
    Hide();
}

void DailyGiftView::ClaimReward() {
    // The button is hidden once claimed; a second tap in the same frame must not pay again.
    if (ClaimedToday()) return;
    // Read before SetIsFirstClaimed(true), which switches NextReward to the smaller sum: with the
    // defaults, the first claim would otherwise pay 1000 instead of 5000.
    int coins = NextReward();
    GameData::Single().AddMoney(coins);
    GameData::Single().SaveData();
    SetIsFirstClaimed(true);
    SetClaimDate(GameData::Today());
    LogInfo(std::string(DateKey()) + " 领取金币 " + std::to_string(coins));
    Refresh();
    Hide();
}

void DailyGiftView::SetVisible(const Ref<Button>& button, bool visible) {
    if (button) button->node()->SetActive(visible);
}
void DailyGiftView::SetVisible(const Ref<Node>& node, bool visible) {
    if (node) node->SetActive(visible);
}

}  // namespace tl
