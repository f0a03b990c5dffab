/*
 * Runs one rewarded request at a time: PlayReward stores the callbacks and opens the overlay, and
 * HandleRewardVideo later clears them and grants the reward.
 */
#include "platform/MiniGameAdsBase.h"

#include "engine/core/Node.h"
#include "platform/MiniGameStandIn.h"

namespace tl {

void MiniGameAdsBase::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    IsInitd = false;
}

void MiniGameAdsBase::PlayReward(const std::string& adId, Action action, Failed failed,
                                 std::optional<std::string> point) {
    if (isWaiting) {
        if (failed) failed("广告正在播放");
        return;
    }
    currentPointName = point.value_or("");
    rewardSuccess = std::move(action);
    rewardFaild = std::move(failed);
    isWaiting = true;
    if (!MiniGameStandIn::PlayRewardVideo(node()->name, adId)) {
        isWaiting = false;
        Failed f = std::move(rewardFaild);
        rewardSuccess = nullptr;
        rewardFaild = nullptr;
        if (f) f("广告正在播放");
    }
}

void MiniGameAdsBase::HandleRewardVideo(const std::string&) {
    isWaiting = false;
    // The request is cleared before the callback runs, so a callback may start another one without
    // being refused or having its new callbacks wiped.
    Action back = std::move(rewardSuccess);
    rewardSuccess = nullptr;
    rewardFaild = nullptr;
    if (back) back();
}

}  // namespace tl
