#include "platform/AdsBridge.h"

#include "engine/core/Log.h"
#include "platform/SDK.h"

namespace tl {

AdsBridge& AdsBridge::Instance() {
    static AdsBridge instance;
    if (!instance.ads()) instance.InitAds();
    return instance;
}

void AdsBridge::InitAds() { ads_ = SDK::single.get(); }

void AdsBridge::SetAds(Component* implementation) {
    if (implementation && !dynamic_cast<IAdsBridge*>(implementation)) {
        LogError(std::string("AdsBridge.SetAds: ") + implementation->TypeName() + " is not an IAdsBridge");
        return;
    }
    ads_ = implementation;
}

IAdsBridge* AdsBridge::ads() const { return dynamic_cast<IAdsBridge*>(ads_.get()); }

void AdsBridge::ShowAppOpen(AdKeys key) {
    if (auto* a = ads()) a->ShowAppOpen(key);
}

void AdsBridge::ShowInterstitial(AdKeys key, std::optional<std::string>) {
    // Interstitials are not attributed to a place in the game.
    if (auto* a = ads()) a->ShowInterstitial(key);
}

void AdsBridge::ShowReward(AdKeys key, Action action, Failed failed, std::optional<std::string> pointName) {
    if (auto* a = ads()) {
        a->ShowReward(key, std::move(action), std::move(failed), std::move(pointName));
        return;
    }
    LogWarning("ADS 广告入口为空!");
    if (action) action();
}

void AdsBridge::ShowBanner(AdKeys key) {
    if (auto* a = ads()) a->ShowBanner(key);
}

void AdsBridge::HideBanner(AdKeys key) {
    if (auto* a = ads()) a->HideBanner(key);
}

void AdsBridge::HideAllBanner() {
    if (auto* a = ads()) a->HideAllBanner();
}

void AdsBridge::ShowCustomAd(AdKeys key) {
    if (auto* a = ads()) a->ShowCustomAd(key);
}

void AdsBridge::HideCustomAd(AdKeys key) {
    if (auto* a = ads()) a->HideCustomAd(key);
}

void AdsBridge::HideAllCustomAd() {
    if (auto* a = ads()) a->HideAllCustomAd();
}

}  // namespace tl
