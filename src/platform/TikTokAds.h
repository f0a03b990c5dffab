#pragma once
// TikTokAds: the TikTok (Douyin) mini-game ad bridge; the unit-id set is chosen when the component first
// becomes active; app-open ads are not supported.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "platform/MiniGameAdsBase.h"

namespace tl {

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
    void ShowReward(AdKeys key, Action action, Failed failed,
                    std::optional<std::string> pointName = std::nullopt) override;

protected:
    void OnEnable() override;

private:
    bool setChosen_ = false;
};

}  // namespace tl
