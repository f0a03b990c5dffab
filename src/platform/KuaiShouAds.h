#pragma once
// KuaiShouAds: the Kuaishou mini-game ad bridge. The game clock stands still while its video covers
// the game (Waiting); the unit-id set is chosen when the component first becomes active.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "platform/MiniGameAdsBase.h"

namespace tl {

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

    void ShowInterstitial(AdKeys key, std::optional<std::string> pointName = std::nullopt) override;
    void ShowReward(AdKeys key, Action action, Failed failed,
                    std::optional<std::string> pointName = std::nullopt) override;

protected:
    void OnEnable() override;

private:
    bool _waiting = false;
    bool setChosen_ = false;
};

}  // namespace tl
