/*
 * Finds the ad unit for a rewarded request and leaves playback to the base class's PlayReward.
 * Instance is claimed in Awake and released in OnDestroy.
 */
#include "platform/BiliBiliAds.h"

#include "engine/core/Registry.h"
#include "engine/platform/PlatformMessages.h"
#include "platform/PlatformSingleton.h"

namespace tl {

TL_REGISTER_COMPONENT(BiliBiliAds);
TL_REGISTER_MESSAGE(BiliBiliAds, HandleRewardVideo);
Ref<BiliBiliAds> BiliBiliAds::Instance;

void BiliBiliAds::Reflect(Reflector& r) {
    r("appId", appId);
    r("rewards", rewards);
}
void BiliBiliAds::Awake() { ClaimPlatformInstance(Instance, this); }
void BiliBiliAds::OnDestroy() { ReleasePlatformInstance(Instance, this); }

void BiliBiliAds::ShowReward(AdKeys key, Action action, Failed failed, std::optional<std::string> pointName) {
    for (const auto& unit : rewards) {
        if (unit.key != key) continue;
        // The first unit with the key is used. Moving the callbacks inside the loop is sound
        // because the return follows at once.
        PlayReward(unit.adId, std::move(action), std::move(failed), std::move(pointName));
        return;
    }
    // Reached when the list is empty or has no such key; `action` is then not run.
    if (failed) failed("没有配置激励视频广告");
}

}  // namespace tl
