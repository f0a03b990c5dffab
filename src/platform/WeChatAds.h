#pragma once
// WeChatAds: the WeChat mini-game ad bridge. Interstitials are spaced by adIntervalSeconds on the
// engine's unscaled clock; banners and native ads shown longer than their unit's interval load a fresh
// ad; app-open ads are not supported.
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "platform/AdBannerItem.h"
#include "platform/AdCustomItem.h"
#include "platform/AdInterstitialItem.h"
#include "platform/AdRwardItem.h"
#include "platform/MiniGameAdsBase.h"

namespace tl {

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

    TL_ADS_BRIDGE_OPERATIONS(override;)

private:
    void ShowUnit(AdKeys key, bool banner);
    void HideUnits(std::optional<AdKeys> key, bool banner);
    std::vector<Shown> shown_;
};

}  // namespace tl
