/*
 * Runs reward videos and interstitial requests for one ad bridge and stops the game clock during a
 * video. OnEnable picks the unit ids once. ShowReward sets the clock to 0 and hands wrapped
 * callbacks to PlayReward of the base class; whichever callback runs starts the clock again before
 * the caller's own code.
 */
#include "platform/KuaiShouAds.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformMessages.h"
#include "platform/MiniGameStandIn.h"
#include "platform/PlatformSingleton.h"

namespace tl {

TL_REGISTER_COMPONENT(KuaiShouAds);
TL_REGISTER_MESSAGE(KuaiShouAds, HandleRewardVideo);
Ref<KuaiShouAds> KuaiShouAds::Instance;

void KuaiShouAds::Reflect(Reflector& r) {
    r("rewardAdId", rewardAdId);
    r("interstitialAdId", interstitialAdId);
    r("unitSet", unitSet);
    r("rewardAdIds", rewardAdIds);
    r("interstitialAdIds", interstitialAdIds);
}
void KuaiShouAds::Awake() { ClaimPlatformInstance(Instance, this); }
void KuaiShouAds::OnDestroy() {
    // Without this the clock would stay at 0, since the wrapped callbacks skip SetWaiting once the
    // component is gone.
    if (Instance.get() == this && _waiting) SetWaiting(false);
    ReleasePlatformInstance(Instance, this);
}

void KuaiShouAds::OnEnable() {
    MiniGameAdsBase::OnEnable();
    if (setChosen_) return;
    setChosen_ = true;
    // An index outside a list leaves that id as loaded; the two lists are checked apart, so they
    // may differ in length.
    if (unitSet >= 0 && static_cast<size_t>(unitSet) < rewardAdIds.size()) rewardAdId = rewardAdIds[unitSet];
    if (unitSet >= 0 && static_cast<size_t>(unitSet) < interstitialAdIds.size())
        interstitialAdId = interstitialAdIds[unitSet];
}

void KuaiShouAds::SetWaiting(bool waiting) {
    _waiting = waiting;
    Time::SetTimeScale(waiting ? 0.f : 1.f);
}

void KuaiShouAds::ShowInterstitial(AdKeys, std::optional<std::string>) {
    LogInfo("快手Show插屏广告");
    MiniGameStandIn::Note("KuaiShouAds", "interstitial(" + interstitialAdId + ")");
}

void KuaiShouAds::ShowReward(AdKeys, Action action, Failed failed, std::optional<std::string> pointName) {
    LogInfo("快手ShowRewardAd");
    // Development mode grants the reward at once and does not touch the clock.
    if (MiniGameStandIn::Development()) {
        if (action) action();
        return;
    }
    // The game stands still while the platform's video covers it.
    SetWaiting(true);
    Ref<KuaiShouAds> self = this;
    Action done = [self, action = std::move(action)] {
        if (self) self->SetWaiting(false);
        if (action) action();
    };
    Failed fail = [self, failed = std::move(failed)](const std::string& e) {
        if (self) self->SetWaiting(false);
        if (failed) failed(e);
    };
    PlayReward(rewardAdId, std::move(done), std::move(fail), std::move(pointName));
}

}  // namespace tl
