/*
 * Declares a bridge that serves rewarded requests from a configured list of units, looked up by
 * key, with one shared Instance for its type.
 */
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
    // Order matters if a key occurs twice: ShowReward takes the first match.
    std::vector<AdRwardItem> rewards;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnDestroy() override;

    void ShowReward(AdKeys key, Action action, Failed failed,
                    std::optional<std::string> pointName = std::nullopt) override;
};

}  // namespace tl
