/*
 * Picks the ad unit configured for a key and plays or notes it. Interstitials pass a time gate
 * kept in _lastAdTime, and rewards go to PlayReward with the caller's callbacks. Banners and
 * native ads share one list, shown_, told apart by its banner flag: ShowUnit adds entries,
 * HideUnits removes them, and Update refreshes those that have been up too long.
 */
#include "platform/WeChatAds.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformMessages.h"
#include "platform/MiniGameStandIn.h"
#include "platform/NotSupportedError.h"
#include "platform/PlatformSingleton.h"

namespace tl {

TL_REGISTER_COMPONENT(WeChatAds);
TL_REGISTER_MESSAGE(WeChatAds, HandleRewardVideo);
Ref<WeChatAds> WeChatAds::Instance;

void WeChatAds::Reflect(Reflector& r) {
    r("appId", appId);
    r("rewards", rewards);
    r("intersts", intersts);
    r("customs", customs);
    r("banners", banners);
    r("screenWidth", screenWidth);
    r("screenHeight", screenHeight);
    r("adIntervalSeconds", adIntervalSeconds);
}
void WeChatAds::Awake() { ClaimPlatformInstance(Instance, this); }
void WeChatAds::OnDestroy() { ReleasePlatformInstance(Instance, this); }

// With a 60 s interval and the last ad at 100, time 159 is refused and 160 allowed. _lastAdTime
// starts at minus infinity, so the first interstitial passes at once.
bool WeChatAds::InterstitialReady() const { return Time::unscaledTime() - _lastAdTime >= adIntervalSeconds; }

void WeChatAds::ShowAppOpen(AdKeys) { throw NotSupportedError("WeChatAds.ShowAppOpen"); }

void WeChatAds::ShowInterstitial(AdKeys key, std::optional<std::string>) {
    if (!InterstitialReady()) {
        LogDebug("WeChatAds: interstitial skipped, the last one was less than " +
                 std::to_string(static_cast<int>(adIntervalSeconds)) + " s ago");
        return;
    }
    for (const auto& unit : intersts) {
        if (unit.key != key) continue;
        // The clock restarts only when a unit matches; a key with no unit shows nothing and leaves
        // the next interstitial free to run.
        _lastAdTime = Time::unscaledTime();
        MiniGameStandIn::Note("WeChatAds", "interstitial(" + unit.adId + ")");
        return;
    }
}

void WeChatAds::ShowReward(AdKeys key, Action action, Failed failed, std::optional<std::string> pointName) {
    for (const auto& unit : rewards) {
        if (unit.key != key) continue;
        // The callbacks are moved out here, so the loop has to end with this call; the first unit
        // with the key wins.
        PlayReward(unit.adId, std::move(action), std::move(failed), std::move(pointName));
        return;
    }
    // A key without a unit is reported through failed, so the caller is not left waiting.
    if (failed) failed("没有配置激励视频广告");
}

void WeChatAds::ShowUnit(AdKeys key, bool banner) {
    // A unit already up is left alone and keeps its loadedAt, so repeated calls do not delay its
    // refresh. The same key may be up once as a banner and once as a native ad.
    for (const auto& s : shown_)
        if (s.key == key && s.banner == banner) return;
    std::string adId;
    bool known = false;
    if (banner) {
        // There is no break, so with duplicate keys the last unit wins; Update looks units up the
        // same way.
        for (const auto& u : banners)
            if (u.key == key) adId = u.adId, known = true;
    } else {
        for (const auto& u : customs)
            if (u.key == key) adId = u.adId, known = true;
    }
    if (!known) return;
    shown_.push_back({key, banner, Time::unscaledTime()});
    MiniGameStandIn::Note("WeChatAds", std::string(banner ? "banner(" : "custom(") + adId + ")");
}

void WeChatAds::HideUnits(std::optional<AdKeys> key, bool banner) {
    // Without a key, every entry of the one kind goes; the other kind stays up. Hiding what is not
    // shown does nothing.
    std::erase_if(shown_, [&](const Shown& s) { return s.banner == banner && (!key || s.key == *key); });
}

void WeChatAds::Update() {
    // A unit shown longer than its interval loads a fresh ad in its place.
    double now = Time::unscaledTime();
    for (auto& s : shown_) {
        float interval = 0;
        std::string adId;
        if (s.banner) {
            for (const auto& u : banners)
                if (u.key == s.key) interval = u.interval, adId = u.adId;
        } else {
            for (const auto& u : customs)
                if (u.key == s.key) interval = u.interval, adId = u.adId;
        }
        // An interval of 0, or a unit no longer in the list, means no refresh. With interval 30,
        // an ad loaded at 10 is refreshed at 40 and next at 70.
        if (interval > 0 && now - s.loadedAt >= interval) {
            // Set to now rather than moved on by one interval, so a long stall causes one refresh
            // and not several in a row.
            s.loadedAt = now;
            MiniGameStandIn::Note("WeChatAds",
                                  std::string(s.banner ? "refreshBanner(" : "refreshCustom(") + adId + ")");
        }
    }
}

void WeChatAds::ShowBanner(AdKeys key) { ShowUnit(key, true); }
void WeChatAds::HideBanner(AdKeys key) { HideUnits(key, true); }
void WeChatAds::HideAllBanner() { HideUnits(std::nullopt, true); }
void WeChatAds::ShowCustomAd(AdKeys key) { ShowUnit(key, false); }
void WeChatAds::HideCustomAd(AdKeys key) { HideUnits(key, false); }
void WeChatAds::HideAllCustomAd() { HideUnits(std::nullopt, false); }

}  // namespace tl
