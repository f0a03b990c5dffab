/*
 * Runs a one-time coin gift tied to a feed subscription. Start restores the saved claim and asks
 * the platform for the subscription state; that answer, like the callback in Subscribe, ends in
 * RefreshUI, which picks the buttons to show. ClaimReward pays, records the claim and closes the
 * panel. The claim lives both in isClaimed and in the preferences, and SetIsClaimed writes the two
 * together.
 */
#include "platform/TTRequestFeedView.h"

#include "data/DataCenter.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/MethodRegistry.h"
#include "frame/EscClose.h"
#include "frame/SoundManager.h"
#include "platform/TiktokUtility.h"

namespace tl {

TL_REGISTER_COMPONENT(TTRequestFeedView);
TL_REGISTER_METHOD(TTRequestFeedView, ClickClose);

Ref<TTRequestFeedView> TTRequestFeedView::Instance;

namespace {
void Visible(const Ref<Button>& b, bool v) {
    if (b) b->node()->SetActive(v);
}
}  // namespace

void TTRequestFeedView::Reflect(Reflector& r) {
    ViewBase::Reflect(r);
    r("openBtn", openBtn);
    r("subscribeBtn", subscribeBtn);
    r("claimBtn", claimBtn);
}

void TTRequestFeedView::Awake() {
    ViewBase::Awake();
    Instance = this;
}

void TTRequestFeedView::OnDestroy() {
    // A newer panel may have taken Instance in its own Awake, so only the current holder clears
    // it.
    if (Instance == this) Instance.Reset();
    ViewBase::OnDestroy();
}

void TTRequestFeedView::SetIsClaimed(bool claimed) {
    isClaimed = claimed;
    DataCenter::Instance().SetInt(kClaimedKey, claimed ? 1 : 0);
    DataCenter::Instance().PrefsSave();
}

void TTRequestFeedView::Start() {
    HideWithoutAnim();
    // Any stored value but 1 counts as unclaimed and is written back as 0. This comes before
    // Check, whose RefreshUI reads isClaimed.
    SetIsClaimed(DataCenter::Instance().GetInt(kClaimedKey) == 1);
    Ref<TTRequestFeedView> self = this;
    auto connect = [self](const Ref<Button>& b, void (TTRequestFeedView::*fn)()) {
        if (b)
            b->onClick.AddListener([self, fn] {
                if (!self) return;
                SoundManager::Play("UIClick");
                (self.get()->*fn)();
            });
    };
    connect(claimBtn, &TTRequestFeedView::ClaimReward);
    connect(subscribeBtn, &TTRequestFeedView::Subscribe);
    connect(openBtn, &TTRequestFeedView::Show);
    Check();
}

void TTRequestFeedView::Update() {
    if (EscCloses(this)) Close();
}

void TTRequestFeedView::ClickClose() {
    SoundManager::Play("UIClick");
    Close();
}

void TTRequestFeedView::Check() {
    // Until the platform answers, nothing but the claim state decides.
    RefreshUI(false);
    Ref<TTRequestFeedView> self = this;
    TiktokUtility::CheckFeedSubscribeStatus(
        [self](bool subscribed) {
            if (self) self->RefreshUI(subscribed);
        },
        [self] {
            if (self) self->RefreshUI(false);
        });
}

// While unclaimed, a subscriber sees claim and open, anyone else subscribe and open. Once
// isClaimed is true all three are hidden, whatever the argument.
void TTRequestFeedView::RefreshUI(bool isSubscribed) {
    Visible(subscribeBtn, !isSubscribed && !isClaimed);
    Visible(claimBtn, isSubscribed && !isClaimed);
    Visible(openBtn, !isClaimed);
}

void TTRequestFeedView::Subscribe() {
    Ref<TTRequestFeedView> self = this;
    TiktokUtility::RequestFeed([self] {
        if (self) self->RefreshUI(true);
    });
}

void TTRequestFeedView::ClaimReward() {
    if (isClaimed) return;  // once ever, also against a second tap in the same frame
    GameData::Single().AddMoney(kReward);
    GameData::Single().SaveData();
    SetIsClaimed(true);
    LogInfo("订阅礼包 领取金币 " + std::to_string(kReward));
    // isClaimed is already true here, so this also hides the button that opens the panel.
    RefreshUI(true);
    Close();
}

}  // namespace tl
