/*
 * Records what the bridges ask for in one shared list and the debug log, and passes rewarded
 * videos on to the desktop overlay.
 */
#include "platform/MiniGameStandIn.h"

#include "engine/core/Log.h"
#include "platform/BiliBiliAds.h"
#include "platform/DesktopAdActivity.h"
#include "platform/KuaiShouAds.h"
#include "platform/TikTokAds.h"
#include "platform/TikTokAds_QX.h"
#include "platform/WeChatAds.h"

namespace tl {

bool MiniGameStandIn::Development() {
    return DesktopAdActivity::settings().mode == DesktopAdActivity::Mode::Instant;
}

Component* MiniGameStandIn::InstanceOf(const std::string& name) {
    if (name == "WeChatAds") return WeChatAds::Instance.get();
    if (name == "BiliBiliAds") return BiliBiliAds::Instance.get();
    if (name == "KuaiShouAds") return KuaiShouAds::Instance.get();
    if (name == "TikTokAds") return TikTokAds::Instance.get();
    if (name == "TikTokAds_QX") return TikTokAds_QX::Instance.get();
    return nullptr;
}

std::vector<std::string>& MiniGameStandIn::Calls() {
    // Built on first use and kept for the whole run; Note only appends to it.
    static std::vector<std::string> calls;
    return calls;
}

void MiniGameStandIn::Note(const std::string& bridge, const std::string& call) {
    Calls().push_back(bridge + "." + call);
    LogDebug(bridge + " stand-in: " + call);
}

bool MiniGameStandIn::PlayRewardVideo(const std::string& receiver, const std::string& adId) {
    // Noted before the overlay is asked, so a refused request is listed too. PlayReward passes its
    // node's name as receiver: node "Ads" with adId "42" gives "Ads.rewardedVideo(42)".
    Note(receiver, "rewardedVideo(" + adId + ")");
    return DesktopAdActivity::OpenVideo(receiver);
}

}  // namespace tl
