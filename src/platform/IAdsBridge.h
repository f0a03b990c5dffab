#pragma once
// IAdsBridge: what every advertising implementation offers (the phone's ad SDK bridge, the mini-game
// platform bridges). Rewarded requests grant their bonus only inside `action`; an implementation may
// never call either callback, so callers keep no timer for an answer.
#include <functional>
#include <optional>
#include <string>

#include "platform/AdKeys.h"

namespace tl {

class IAdsBridge {
public:
    using AdKeys = ::tl::AdKeys;
    using Action = std::function<void()>;
    using Failed = std::function<void(const std::string& error)>;

    virtual ~IAdsBridge() = default;

    virtual void ShowAppOpen(AdKeys key) = 0;
    virtual void ShowInterstitial(AdKeys key, std::optional<std::string> pointName = std::nullopt) = 0;
    // `action` runs when the reward is earned; `failed` (with the error text) when none can be given.
    virtual void ShowReward(AdKeys key, Action action, Failed failed,
                            std::optional<std::string> pointName = std::nullopt) = 0;
    virtual void ShowBanner(AdKeys key) = 0;
    virtual void HideBanner(AdKeys key) = 0;
    virtual void HideAllBanner() = 0;
    // Native template ads placed in the screen.
    virtual void ShowCustomAd(AdKeys key) = 0;
    virtual void HideCustomAd(AdKeys key) = 0;
    virtual void HideAllCustomAd() = 0;
};

// Declares every operation above in an implementation, each followed by `tail`:
//     TL_ADS_BRIDGE_OPERATIONS(override;)    defined in the implementation's source
//     TL_ADS_BRIDGE_OPERATIONS(override {})  doing nothing
// The default arguments come along, so a call through the implementation's own type reads the same.
// clang-format off
#define TL_ADS_BRIDGE_OPERATIONS(tail)                                                      \
    void ShowAppOpen(AdKeys) tail                                                           \
    void ShowInterstitial(AdKeys, std::optional<std::string> = std::nullopt) tail           \
    void ShowReward(AdKeys, Action, Failed, std::optional<std::string> = std::nullopt) tail \
    void ShowBanner(AdKeys) tail                                                            \
    void HideBanner(AdKeys) tail                                                            \
    void HideAllBanner() tail                                                               \
    void ShowCustomAd(AdKeys) tail                                                          \
    void HideCustomAd(AdKeys) tail                                                          \
    void HideAllCustomAd() tail
// clang-format on

}  // namespace tl
