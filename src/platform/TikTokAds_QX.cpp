/*
 * Registers the component and its Instance slot, and answers each ad operation by throwing
 * NotSupportedError with the operation's own name. Awake claims Instance and OnDestroy releases it
 * through the PlatformSingleton helpers, so the object can live in a scene as long as no ad call
 * is made on it.
 */
#include "platform/TikTokAds_QX.h"

#include "engine/core/Registry.h"
#include "platform/NotSupportedError.h"
#include "platform/PlatformSingleton.h"

namespace tl {

TL_REGISTER_COMPONENT(TikTokAds_QX);
Ref<TikTokAds_QX> TikTokAds_QX::Instance;

// Only these five fields are reflected; the unit-id lists of TikTokAds do not exist here.
void TikTokAds_QX::Reflect(Reflector& r) {
    r("interstitialId", interstitialId);
    r("videoAdId", videoAdId);
    r("unitSet", unitSet);
    r("screenWidth", screenWidth);
    r("screenHeight", screenHeight);
}
void TikTokAds_QX::Awake() { ClaimPlatformInstance(Instance, this); }
void TikTokAds_QX::OnDestroy() { ReleasePlatformInstance(Instance, this); }
void TikTokAds_QX::ShowAppOpen(AdKeys) { throw NotSupportedError("TikTokAds_QX.ShowAppOpen"); }
void TikTokAds_QX::ShowInterstitial(AdKeys, std::optional<std::string>) {
    throw NotSupportedError("TikTokAds_QX.ShowInterstitial");
}
// Neither action nor failed runs before the throw, so a caller waiting for one of them gets the
// exception instead.
void TikTokAds_QX::ShowReward(AdKeys, Action, Failed, std::optional<std::string>) {
    throw NotSupportedError("TikTokAds_QX.ShowReward");
}
void TikTokAds_QX::ShowBanner(AdKeys) { throw NotSupportedError("TikTokAds_QX.ShowBanner"); }
void TikTokAds_QX::HideBanner(AdKeys) { throw NotSupportedError("TikTokAds_QX.HideBanner"); }
void TikTokAds_QX::HideAllBanner() { throw NotSupportedError("TikTokAds_QX.HideAllBanner"); }
void TikTokAds_QX::ShowCustomAd(AdKeys) { throw NotSupportedError("TikTokAds_QX.ShowCustomAd"); }
void TikTokAds_QX::HideCustomAd(AdKeys) { throw NotSupportedError("TikTokAds_QX.HideCustomAd"); }
void TikTokAds_QX::HideAllCustomAd() { throw NotSupportedError("TikTokAds_QX.HideAllCustomAd"); }

}  // namespace tl
