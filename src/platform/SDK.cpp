#include "platform/SDK.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlatformMessages.h"
#include "engine/ui/MethodRegistry.h"

namespace tl {

TL_REGISTER_COMPONENT(SDK);
TL_REGISTER_MESSAGE(SDK, HandleRewardVideo);
TL_REGISTER_MESSAGE(SDK, FromJava);
// Scene buttons may call these ("onClick": "@SDK:SDK.ShowInsert").
TL_REGISTER_METHOD(SDK, ShowInsert);
TL_REGISTER_METHOD(SDK, ShowVideo);
[[maybe_unused]] static const bool tl_method_SDK_ShowBanner =
    MethodRegistry::AddMethod<SDK>("SDK", "ShowBanner", static_cast<void (SDK::*)(bool)>(&SDK::ShowBanner));
[[maybe_unused]] static const bool tl_method_SDK_ShowFeed =
    MethodRegistry::AddMethod<SDK>("SDK", "ShowFeed", &SDK::ShowFeed);

Ref<SDK> SDK::single;

void SDK::Start() {
    LogInfo("★★★");
    adActivity = PlatformClass::Find(kActivityClass);
    SceneManager::DontDestroyOnLoad(node());
    if (!adActivity) {
        // Without the ad activity nothing could ever answer; leaving `single` empty keeps the front's
        // no-implementation behaviour (rewards at once) instead of rewards that never come.
        LogError("SDK: this platform has no ad activity class 'AdActivity'; advertisements are off");
        return;
    }
    if (!single) single = this;
}

void SDK::ShowInsert() {
    if (adActivity) adActivity.CallStatic("showInterstitialAd");
}

void SDK::ShowBanner(bool show) {
    if (adActivity) adActivity.CallStatic("setBannerShow", show);
}

void SDK::ShowVideo() {
    if (adActivity) adActivity.CallStatic("showFullVideoAd");
}

void SDK::ShowFeed(bool show) {
    if (adActivity) adActivity.CallStatic("setFeedShow", show);
}

void SDK::ShowRewardVideo(Action action) {
    if (!adActivity) return;
    rewardBack = std::move(action);
    adActivity.CallStatic("showRewardVideoAd");
}

void SDK::HandleRewardVideo(const std::string& msg) {
    LogInfo("激励视频获得奖励:" + msg);
    // Taken out before the call: a callback that asks for the next video must not have it wiped.
    Action back = std::move(rewardBack);
    rewardBack = nullptr;
    if (back) back();
}

void SDK::FromJava(const std::string& msg) { LogInfo(msg); }

void SDK::ShowReward(AdKeys, Action action, Failed, std::optional<std::string>) {
    ShowRewardVideo(std::move(action));
}

void SDK::ShowAppOpen(AdKeys) {}
void SDK::ShowInterstitial(AdKeys, std::optional<std::string>) {}
void SDK::ShowBanner(AdKeys) {}
void SDK::HideBanner(AdKeys) {}
void SDK::HideAllBanner() {}
void SDK::ShowCustomAd(AdKeys) {}
void SDK::HideCustomAd(AdKeys) {}
void SDK::HideAllCustomAd() {}

}  // namespace tl
