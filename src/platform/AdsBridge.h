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

    // ads := the started SDK component, or stays empty.
    void InitAds();
    // Puts another implementation in place (a platform build, tests). It is held weakly: once the
    // component is destroyed the front looks again.
    void SetAds(Component* implementation);
    // The active implementation, or nullptr.
    IAdsBridge* ads() const;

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
    AdsBridge() = default;
    // Every implementation is a scene component; a Ref keeps a destroyed one from dangling.
    Ref<Component> ads_;
};

}  // namespace tl
