#pragma once
// BiliBiliAds: the BiliBili mini-game ad bridge; only rewarded videos.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "platform/AdRwardItem.h"
#include "platform/MiniGameAdsBase.h"

namespace tl {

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

}  // namespace tl
