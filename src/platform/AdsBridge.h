#pragma once
// AdsBridge: the one front for every advertising request of the game. It forwards to the active
// implementation, which in this configuration is the phone's ad SDK bridge (SDK) once that component
// has started. Until then rewarded requests grant their reward at once and everything else is ignored.
//
//     AdsBridge::Instance().ShowReward(AdKeys::key1, [] { grant(); }, showToast,
//     PointName(RewardAdPoint::加鱼饵));
#include "platform/IAdsBridge.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tl {

class AdsBridge : public IAdsBridge {
public:
    // Looks for an implementation (InitAds) on every call until one is found.
    static AdsBridge& Instance();

    // ads := the mini-game bridge the run names (SetBridgeName), else the started SDK component, or
    // stays empty.
    void InitAds();
    // Names the mini-game bridge to use ("WeChatAds", "BiliBiliAds", "KuaiShouAds", "TikTokAds",
    // "TikTokAds_QX"); empty for the phone's SDK. False (and no change) for another name. Read from
    // TL_ADS_BRIDGE on first use; `--ads-bridge NAME` sets it for a run.
    static bool SetBridgeName(const std::string& name);
    static const std::string& BridgeName();
    // Puts another implementation in place (a platform build, tests). It is held weakly: once the
    // component is destroyed the front looks again.
    void SetAds(Component* implementation);
    // The active implementation, or nullptr.
    IAdsBridge* ads() const;

    TL_ADS_BRIDGE_OPERATIONS(override;)

private:
    AdsBridge() = default;
    // Runs one operation of the implementation; an operation the platform cannot do logs an error
    // (and fails a rewarded request) instead of reaching the game.
    template <class F>
    bool Guarded(const char* op, F&& call);
    // Every implementation is a scene component; a Ref keeps a destroyed one from dangling.
    Ref<Component> ads_;
};

}  // namespace tl
