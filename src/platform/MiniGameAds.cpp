/*
 * Implements the mini-game ad bridges on the desktop, where requests are noted as text and reward
 * videos go to DesktopAdActivity. A bridge's ShowReward picks an ad id and calls
 * MiniGameAdsBase::PlayReward, which stores the callbacks and opens the video; HandleRewardVideo
 * later ends the wait and runs the success callback. WeChatAds also keeps a list of shown banners
 * and custom ads, which Update refreshes by age. KuaiShouAds wraps the callbacks to stop and
 * restart the game clock. The opening part reads and writes the unit records in prefabs.
 */
#include "platform/MiniGameAds.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformMessages.h"
#include "platform/DesktopAdActivity.h"
#include "platform/PlatformSingleton.h"

namespace tl {

// Unit records in prefabs: objects with the record's field names; a missing field keeps its default.
namespace {
// A value of the wrong type is ignored and v keeps its default, so one bad field does not fail the
// record. A key must be a JSON integer: 3 is taken, 3.0 is not.
template <class T>
void Get(const Json& j, const char* name, T& v) {
    auto it = j.find(name);
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, AdKeys>) {
        if (it->is_number_integer()) v = static_cast<AdKeys>(it->get<int>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) v = it->get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) v = it->get<bool>();
    } else {
        if (it->is_number()) v = it->get<T>();
    }
}
}  // namespace

// The same list of get calls serves both directions: in Read, get fills each field from the JSON,
// and in Write it stores the field. Because the list names v in both, Write needs a non-const v;
// the const_cast is for that alone, and its get only reads. Keys are written as plain integers,
// the form Get accepts.
#define TL_UNIT_FIELD_IO(T, ...)                                                 \
    template <>                                                                  \
    struct FieldIO<T> {                                                          \
        static void Read(const Json& j, T& v, LoadContext& ctx) {                \
            if (!j.is_object()) return ctx.Error(#T " must be an object");       \
            auto get = [&](const char* n, auto& f) { Get(j, n, f); };            \
            __VA_ARGS__                                                          \
        }                                                                        \
        static void Write(Json& j, const T& c) {                                 \
            T& v = const_cast<T&>(c);                                            \
            j = Json::object();                                                  \
            auto get = [&](const char* n, auto& f) {                             \
                if constexpr (std::is_same_v<std::decay_t<decltype(f)>, AdKeys>) \
                    j[n] = static_cast<int>(f);                                  \
                else                                                             \
                    j[n] = f;                                                    \
            };                                                                   \
            __VA_ARGS__                                                          \
        }                                                                        \
    };

// A field left out of its list is neither loaded nor saved.
TL_UNIT_FIELD_IO(AdRwardItem, get("desc", v.desc); get("key", v.key); get("adId", v.adId);
                 get("isFirst", v.isFirst);)
TL_UNIT_FIELD_IO(AdInterstitialItem, get("desc", v.desc); get("key", v.key); get("adId", v.adId);
                 get("preload", v.preload);)
TL_UNIT_FIELD_IO(AdCustomItem, get("desc", v.desc); get("key", v.key); get("adId", v.adId);
                 get("interval", v.interval); get("preload", v.preload); get("xRatio", v.xRatio);
                 get("yRatio", v.yRatio); get("widthRatio", v.widthRatio);)
TL_UNIT_FIELD_IO(AdBannerItem, get("desc", v.desc); get("key", v.key); get("adId", v.adId);
                 get("interval", v.interval); get("isAutoFit", v.isAutoFit); get("isTop", v.isTop);
                 get("xRatio", v.xRatio); get("widthRatio", v.widthRatio);)

TL_REGISTER_COMPONENT(WeChatAds);
TL_REGISTER_COMPONENT(BiliBiliAds);
TL_REGISTER_COMPONENT(KuaiShouAds);
TL_REGISTER_COMPONENT(TikTokAds);
TL_REGISTER_COMPONENT(TikTokAds_QX);
// HandleRewardVideo is the message that ends a reward video. TikTokAds_QX has no line here; its
// ShowReward throws before opening one.
TL_REGISTER_MESSAGE(WeChatAds, HandleRewardVideo);
TL_REGISTER_MESSAGE(BiliBiliAds, HandleRewardVideo);
TL_REGISTER_MESSAGE(KuaiShouAds, HandleRewardVideo);
TL_REGISTER_MESSAGE(TikTokAds, HandleRewardVideo);

Ref<WeChatAds> WeChatAds::Instance;
Ref<BiliBiliAds> BiliBiliAds::Instance;
Ref<KuaiShouAds> KuaiShouAds::Instance;
Ref<TikTokAds> TikTokAds::Instance;
Ref<TikTokAds_QX> TikTokAds_QX::Instance;

// ---- desktop stand-in

bool MiniGameStandIn::Development() {
    // KuaiShouAds and TikTokAds ask this to grant a reward without a video; WeChatAds and
    // BiliBiliAds call PlayReward in every mode.
    return DesktopAdActivity::settings().mode == DesktopAdActivity::Mode::Instant;
}

// Names must match exactly; a new bridge needs its own line, or its name yields nullptr.
Component* MiniGameStandIn::InstanceOf(const std::string& name) {
    if (name == "WeChatAds") return WeChatAds::Instance.get();
    if (name == "BiliBiliAds") return BiliBiliAds::Instance.get();
    if (name == "KuaiShouAds") return KuaiShouAds::Instance.get();
    if (name == "TikTokAds") return TikTokAds::Instance.get();
    if (name == "TikTokAds_QX") return TikTokAds_QX::Instance.get();
    return nullptr;
}

std::vector<std::string>& MiniGameStandIn::Calls() {
    static std::vector<std::string> calls;
    return calls;
}

void MiniGameStandIn::Note(const std::string& bridge, const std::string& call) {
    Calls().push_back(bridge + "." + call);
    LogDebug(bridge + " stand-in: " + call);
}

bool MiniGameStandIn::PlayRewardVideo(const std::string& receiver, const std::string& adId) {
    // PlayReward passes a node name as receiver, so this note starts with that and not with a
    // fixed class name as the others do. It is made before the video opens, so a refused request
    // is listed too.
    Note(receiver, "rewardedVideo(" + adId + ")");
    return DesktopAdActivity::OpenVideo(receiver);
}

// ---- common

void MiniGameAdsBase::OnEnable() {
    // IsInitd is reset on the first activation only; enabling again leaves it as it is.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    IsInitd = false;
}

// One video at a time for each component: a second request fails at once and leaves the first
// one's callbacks in place. A missing point name is stored as an empty string.
void MiniGameAdsBase::PlayReward(const std::string& adId, Action action, Failed failed,
                                 std::optional<std::string> point) {
    if (isWaiting) {
        if (failed) failed("广告正在播放");
        return;
    }
    currentPointName = point.value_or("");
    rewardSuccess = std::move(action);
    rewardFaild = std::move(failed);
    // Callbacks and flag are set before the video opens, so an answer that came during the call
    // would find them.
    isWaiting = true;
    if (!MiniGameStandIn::PlayRewardVideo(node()->name, adId)) {
        isWaiting = false;
        // Both members are cleared before f runs, so f may call PlayReward again without its new
        // callbacks being wiped.
        Failed f = std::move(rewardFaild);
        rewardSuccess = nullptr;
        rewardFaild = nullptr;
        if (f) f("广告正在播放");
    }
}

// The message text is not read: its arrival runs the success callback, and the stored failure
// callback is dropped.
void MiniGameAdsBase::HandleRewardVideo(const std::string&) {
    isWaiting = false;
    // The flag is down and the members are empty before back runs, so it may ask for another
    // video. A repeated message finds no callback to run.
    Action back = std::move(rewardSuccess);
    rewardSuccess = nullptr;
    rewardFaild = nullptr;
    if (back) back();
}

// ---- WeChat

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

// Unscaled time keeps running while the game clock is stopped. With an interval of 60 and the last
// ad at 100, 159 is too early and 160 is ready.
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
        // The interval starts only when a unit matches; an unknown key shows nothing and leaves
        // the timer alone.
        _lastAdTime = Time::unscaledTime();
        MiniGameStandIn::Note("WeChatAds", "interstitial(" + unit.adId + ")");
        return;
    }
}

void WeChatAds::ShowReward(AdKeys key, Action action, Failed failed, std::optional<std::string> pointName) {
    for (const auto& unit : rewards) {
        if (unit.key != key) continue;
        PlayReward(unit.adId, std::move(action), std::move(failed), std::move(pointName));
        return;
    }
    if (failed) failed("没有配置激励视频广告");
}

void WeChatAds::ShowUnit(AdKeys key, bool banner) {
    // A unit already shown keeps its loadedAt, so repeated Show calls do not put off its refresh.
    // One key may be shown as both a banner and a custom ad.
    for (const auto& s : shown_)
        if (s.key == key && s.banner == banner) return;
    std::string adId;
    // A flag of its own, so a unit with an empty adId still counts as known. With two units of one
    // key the last wins here, while ShowReward and ShowInterstitial take the first.
    bool known = false;
    if (banner) {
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
    // No key means every unit of that kind; the other kind stays in the list.
    std::erase_if(shown_, [&](const Shown& s) { return s.banner == banner && (!key || s.key == *key); });
}

void WeChatAds::Update() {
    // A unit shown longer than its interval loads a fresh ad in its place.
    double now = Time::unscaledTime();
    for (auto& s : shown_) {
        // Looked up afresh on each Update, so changed settings take effect. An interval of 0 or a
        // unit no longer listed means no refresh.
        float interval = 0;
        std::string adId;
        if (s.banner) {
            for (const auto& u : banners)
                if (u.key == s.key) interval = u.interval, adId = u.adId;
        } else {
            for (const auto& u : customs)
                if (u.key == s.key) interval = u.interval, adId = u.adId;
        }
        if (interval > 0 && now - s.loadedAt >= interval) {
            // Counted from now, not from the due time: with an interval of 30 and a load at 10, a
            // late frame at 75 refreshes once and the next is due at 105.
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

// ---- BiliBili

void BiliBiliAds::Reflect(Reflector& r) {
    r("appId", appId);
    r("rewards", rewards);
}
void BiliBiliAds::Awake() { ClaimPlatformInstance(Instance, this); }
void BiliBiliAds::OnDestroy() { ReleasePlatformInstance(Instance, this); }

void BiliBiliAds::ShowReward(AdKeys key, Action action, Failed failed, std::optional<std::string> pointName) {
    for (const auto& unit : rewards) {
        if (unit.key != key) continue;
        PlayReward(unit.adId, std::move(action), std::move(failed), std::move(pointName));
        return;
    }
    // Reached only when no unit matched, so failed has not been moved.
    if (failed) failed("没有配置激励视频广告");
}

// ---- KuaiShou

void KuaiShouAds::Reflect(Reflector& r) {
    r("rewardAdId", rewardAdId);
    r("interstitialAdId", interstitialAdId);
    r("unitSet", unitSet);
    r("rewardAdIds", rewardAdIds);
    r("interstitialAdIds", interstitialAdIds);
}
void KuaiShouAds::Awake() { ClaimPlatformInstance(Instance, this); }
void KuaiShouAds::OnDestroy() {
    // The clock must restart here if a video was pending, as callbacks that find self gone leave
    // it alone. A copy that is not Instance does not touch it.
    if (Instance.get() == this && _waiting) SetWaiting(false);
    ReleasePlatformInstance(Instance, this);
}

void KuaiShouAds::OnEnable() {
    MiniGameAdsBase::OnEnable();
    if (setChosen_) return;
    setChosen_ = true;
    // With unitSet 1, two reward ids and one interstitial id, the second reward id is used and
    // interstitialAdId stays as loaded.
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
    if (MiniGameStandIn::Development()) {
        if (action) action();
        return;
    }
    // The game stands still while the platform's video covers it.
    SetWaiting(true);
    Ref<KuaiShouAds> self = this;
    // The clock runs again before the caller's code, and the caller's action runs even if the
    // component is gone.
    Action done = [self, action = std::move(action)] {
        if (self) self->SetWaiting(false);
        if (action) action();
    };
    Failed fail = [self, failed = std::move(failed)](const std::string& e) {
        if (self) self->SetWaiting(false);
        if (failed) failed(e);
    };
    // The clock was stopped before this call because PlayReward may run fail at once; stopping it
    // afterwards would leave the game frozen.
    PlayReward(rewardAdId, std::move(done), std::move(fail), std::move(pointName));
}

// ---- TikTok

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
    if (setChosen_) return;
    // Marks the choice as made, so enabling again does not overwrite ids changed since.
    setChosen_ = true;
    if (unitSet >= 0 && static_cast<size_t>(unitSet) < videoAdIds.size()) videoAdId = videoAdIds[unitSet];
    if (unitSet >= 0 && static_cast<size_t>(unitSet) < interstitialIds.size())
        interstitialId = interstitialIds[unitSet];
}

void TikTokAds::ShowAppOpen(AdKeys) { throw NotSupportedError("TikTokAds.ShowAppOpen"); }

void TikTokAds::ShowReward(AdKeys, Action action, Failed failed, std::optional<std::string> pointName) {
    if (MiniGameStandIn::Development()) {
        if (action) action();
        return;
    }
    LogInfo("显示激励广告");
    // Unlike in KuaiShouAds, the callbacks go in unwrapped and the game clock is left alone.
    PlayReward(videoAdId, std::move(action), std::move(failed), std::move(pointName));
}

// ---- TikTok (QX): the platform build fills every operation in.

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
// Neither callback runs here: the caller gets the exception instead.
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
