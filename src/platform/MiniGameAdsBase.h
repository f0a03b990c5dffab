#pragma once
// MiniGameAdsBase: what the mini-game platform ad bridges (WeChatAds, BiliBiliAds, KuaiShouAds,
// TikTokAds, TikTokAds_QX) have in common: the running rewarded request, played on the desktop through
// MiniGameStandIn. Each bridge holds its channel's ad units as scene fields and follows the platform
// singleton rule (PlatformSingleton.h). AdsBridge uses one of them when the run names it
// (`--ads-bridge WeChatAds`, or TL_ADS_BRIDGE).
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "platform/IAdsBridge.h"

namespace tl {

class MiniGameAdsBase : public Component, public IAdsBridge {
public:
    bool isWaiting = false;
    bool IsInitd = false;
    std::string currentPointName;
    Action rewardSuccess;
    Failed rewardFaild;

    // The desktop overlay's answer.
    void HandleRewardVideo(const std::string& msg);

    // What a platform bridge does for an operation its platform build fills in: nothing. Each bridge
    // overrides the ones it serves (or cannot serve).
    TL_ADS_BRIDGE_OPERATIONS(override{})

protected:
    // Starts a rewarded request through the stand-in; a request while one runs is refused through
    // `failed`.
    void PlayReward(const std::string& adId, Action action, Failed failed, std::optional<std::string> point);
    void OnEnable() override;

private:
    bool enabledOnce_ = false;
};

}  // namespace tl
