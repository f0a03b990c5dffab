#pragma once
// The mini-game platform ad bridges: WeChatAds, BiliBiliAds, KuaiShouAds, TikTokAds, TikTokAds_QX.
// Each holds its channel's ad units as scene fields, follows the platform singleton rule and, on the
// desktop, plays its rewarded videos through the desktop ad overlay (the overlay's answer comes back
// as the HandleRewardVideo message to the bridge's node). Operations a platform cannot do raise
// NotSupportedError. "Development environment" below is the desktop's instant ad mode
// (`--ads instant`): the rewarded request is granted at once, as the platform tools do.
//
// AdsBridge uses one of them when the run names it (`--ads-bridge WeChatAds`, or TL_ADS_BRIDGE).
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/IAdsBridge.h"

namespace tl {

class NotSupportedError : public std::logic_error {
public:
    explicit NotSupportedError(const std::string& what) : std::logic_error(what + " is not supported") {}
};

// The platform SDK side shared by the bridges on the desktop: writes down what a platform build would
// ask for and opens the desktop overlay for rewarded videos.
struct MiniGameStandIn {
    // The live Instance of the bridge type `name`, or nullptr.
    static Component* InstanceOf(const std::string& name);
    static bool Development();
    // Opens the overlay; its end sends HandleRewardVideo to `receiver`. False when one is already open.
    static bool PlayRewardVideo(const std::string& receiver, const std::string& adId);
    static void Note(const std::string& bridge, const std::string& call);
    static std::vector<std::string>& Calls();
};

struct AdRwardItem {
    std::string desc = "激励视频";
    AdKeys key = AdKeys::key1;
    std::string adId;
    bool isFirst = true;
};
struct AdInterstitialItem {
    std::string desc = "插屏";
    AdKeys key = AdKeys::key1;
    std::string adId;
    bool preload = false;
};
struct AdCustomItem {
    std::string desc;
    AdKeys key = AdKeys::key1;
    std::string adId;
    float interval = 60;
    bool preload = true;
    float xRatio = 0, yRatio = 0, widthRatio = 1;
};
struct AdBannerItem {
    std::string desc = "Banner";
    AdKeys key = AdKeys::key1;
    std::string adId;
    float interval = 60;
    bool isAutoFit = true;
    bool isTop = false;
    float xRatio = 0, widthRatio = 1;
};

// What the bridges have in common: the singleton rule and the running rewarded request.
class MiniGameAdsBase : public Component, public IAdsBridge {
public:
    bool isWaiting = false;
    bool IsInitd = false;
    std::string currentPointName;
    Action rewardSuccess;
    Failed rewardFaild;

    // The desktop overlay's answer.
    void HandleRewardVideo(const std::string& msg);

protected:
    // Starts a rewarded request through the stand-in; a request while one runs is refused through
    // `failed`.
    void PlayReward(const std::string& adId, Action action, Failed failed, std::optional<std::string> point);
    void OnEnable() override;

private:
    bool enabledOnce_ = false;
};

class WeChatAds : public MiniGameAdsBase {
    TL_COMPONENT_TYPE(WeChatAds)
public:
    static Ref<WeChatAds> Instance;

    std::string appId;
    std::vector<AdRwardItem> rewards;
    std::vector<AdInterstitialItem> intersts;
    std::vector<AdCustomItem> customs;
    std::vector<AdBannerItem> banners;
    int screenWidth = 1, screenHeight = 1;
    float adIntervalSeconds = 60;
    // Engine time (unscaled) of the last interstitial shown.
    double _lastAdTime = -std::numeric_limits<double>::infinity();

    void Reflect(Reflector& r) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // True when an interstitial may be shown now.
    bool InterstitialReady() const;
    // Banners and native ads now shown, with the time each was last loaded.
    struct Shown {
        AdKeys key;
        bool banner;
        double loadedAt;
    };
    const std::vector<Shown>& shown() const { return shown_; }

    void ShowAppOpen(AdKeys key) override;
    void ShowInterstitial(AdKeys key, std::optional<std::string> pointName = std::nullopt) override;
    void ShowReward(AdKeys key, Action action, Failed failed,
                    std::optional<std::string> pointName = std::nullopt) override;
    void ShowBanner(AdKeys key) override;
    void HideBanner(AdKeys key) override;
    void HideAllBanner() override;
    void ShowCustomAd(AdKeys key) override;
    void HideCustomAd(AdKeys key) override;
    void HideAllCustomAd() override;

private:
    void ShowUnit(AdKeys key, bool banner);
    void HideUnits(std::optional<AdKeys> key, bool banner);
    std::vector<Shown> shown_;
};

class BiliBiliAds : public MiniGameAdsBase {
    TL_COMPONENT_TYPE(BiliBiliAds)
public:
    static Ref<BiliBiliAds> Instance;
    std::string appId;
    std::vector<AdRwardItem> rewards;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnDestroy() override;

    void ShowAppOpen(AdKeys) override {}
    void ShowInterstitial(AdKeys, std::optional<std::string> = std::nullopt) override {}
    void ShowReward(AdKeys key, Action action, Failed failed,
                    std::optional<std::string> pointName = std::nullopt) override;
    void ShowBanner(AdKeys) override {}
    void HideBanner(AdKeys) override {}
    void HideAllBanner() override {}
    void ShowCustomAd(AdKeys) override {}
    void HideCustomAd(AdKeys) override {}
    void HideAllCustomAd() override {}
};

class KuaiShouAds : public MiniGameAdsBase {
    TL_COMPONENT_TYPE(KuaiShouAds)
public:
    static Ref<KuaiShouAds> Instance;
    std::string rewardAdId, interstitialAdId;
    // Which unit-id set to use (0 or 1), applied when the component first becomes active.
    int unitSet = 0;
    std::vector<std::string> rewardAdIds, interstitialAdIds;

    // While true the game clock stands still (time scale 0).
    bool Waiting() const { return _waiting; }
    void SetWaiting(bool waiting);

    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnDestroy() override;

    void ShowAppOpen(AdKeys) override {}
    void ShowInterstitial(AdKeys key, std::optional<std::string> pointName = std::nullopt) override;
    void ShowReward(AdKeys key, Action action, Failed failed,
                    std::optional<std::string> pointName = std::nullopt) override;
    void ShowBanner(AdKeys) override {}
    void HideBanner(AdKeys) override {}
    void HideAllBanner() override {}
    void ShowCustomAd(AdKeys) override {}
    void HideCustomAd(AdKeys) override {}
    void HideAllCustomAd() override {}

protected:
    void OnEnable() override;

private:
    bool _waiting = false;
    bool setChosen_ = false;
};

class TikTokAds : public MiniGameAdsBase {
    TL_COMPONENT_TYPE(TikTokAds)
public:
    static Ref<TikTokAds> Instance;
    std::string interstitialId, videoAdId;
    int unitSet = 0;
    std::vector<std::string> interstitialIds, videoAdIds;
    int screenWidth = 1, screenHeight = 1;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnDestroy() override;

    void ShowAppOpen(AdKeys key) override;
    void ShowInterstitial(AdKeys, std::optional<std::string> = std::nullopt) override {}
    void ShowReward(AdKeys key, Action action, Failed failed,
                    std::optional<std::string> pointName = std::nullopt) override;
    void ShowBanner(AdKeys) override {}
    void HideBanner(AdKeys) override {}
    void HideAllBanner() override {}
    void ShowCustomAd(AdKeys) override {}
    void HideCustomAd(AdKeys) override {}
    void HideAllCustomAd() override {}

protected:
    void OnEnable() override;

private:
    bool setChosen_ = false;
};

class TikTokAds_QX : public MiniGameAdsBase {
    TL_COMPONENT_TYPE(TikTokAds_QX)
public:
    static Ref<TikTokAds_QX> Instance;
    std::string interstitialId, videoAdId;
    int unitSet = 0;
    int screenWidth = 1, screenHeight = 1;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnDestroy() override;

    void ShowAppOpen(AdKeys) override;
    void ShowInterstitial(AdKeys, std::optional<std::string> = std::nullopt) override;
    void ShowReward(AdKeys, Action, Failed, std::optional<std::string> = std::nullopt) override;
    void ShowBanner(AdKeys) override;
    void HideBanner(AdKeys) override;
    void HideAllBanner() override;
    void ShowCustomAd(AdKeys) override;
    void HideCustomAd(AdKeys) override;
    void HideAllCustomAd() override;
};

}  // namespace tl
