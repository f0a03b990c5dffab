/*
 * Serves TikTok's rewarded videos by handing each request, with the chosen unit id, to the shared
 * base's PlayReward. The ids are settled when the component is first enabled, before any request
 * made after that needs them.
 */
#include "platform/TikTokAds.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/platform/PlatformMessages.h"
#include "platform/MiniGameStandIn.h"
#include "platform/NotSupportedError.h"
#include "platform/PlatformSingleton.h"

namespace tl {

TL_REGISTER_COMPONENT(TikTokAds);
TL_REGISTER_MESSAGE(TikTokAds, HandleRewardVideo);
Ref<TikTokAds> TikTokAds::Instance;

void TikTokAds::Reflect(Reflector& r) {
    r("interstitialId", interstitialId);
    r("videoAdId", videoAdId);
    r("unitSet", unitSet);
    r("interstitialIds", interstitialIds);
    r("videoAdIds", videoAdIds);
    r("screenWidth", screenWidth);
    r("screenHeight", screenHeight);
}
void TikTokAds::Awake() { ClaimPlatformInstance(Instance, this); }
void TikTokAds::OnDestroy() { ReleasePlatformInstance(Instance, this); }

void TikTokAds::OnEnable() {
    MiniGameAdsBase::OnEnable();
    // Choosing happens once, so enabling the component again keeps ids changed since then.
    if (setChosen_) return;
    setChosen_ = true;
    // Each list is checked separately: with unitSet 1, two video ids and one interstitial id, only
    // videoAdId is replaced. A negative unitSet keeps both single ids.
    if (unitSet >= 0 && static_cast<size_t>(unitSet) < videoAdIds.size()) videoAdId = videoAdIds[unitSet];
    if (unitSet >= 0 && static_cast<size_t>(unitSet) < interstitialIds.size())
        interstitialId = interstitialIds[unitSet];
}

void TikTokAds::ShowAppOpen(AdKeys) { throw NotSupportedError("TikTokAds.ShowAppOpen"); }

void TikTokAds::ShowReward(AdKeys, Action action, Failed failed, std::optional<std::string> pointName) {
    // Development mode grants the reward at once, and neither the failure callback nor the point
    // name is used.
    if (MiniGameStandIn::Development()) {
        if (action) action();
        return;
    }
    LogInfo("显示激励广告");
    PlayReward(videoAdId, std::move(action), std::move(failed), std::move(pointName));
}

}  // namespace tl
