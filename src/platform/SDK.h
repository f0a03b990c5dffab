#pragma once
// SDK: the bridge to the phone's ad activity. It calls static methods of the platform class
// "AdActivity" and receives that side's answers as messages to its own node (HandleRewardVideo,
// FromJava). Of the advertising interface it serves only the rewarded video. Put it on a node named
// "SDK": the ad activity addresses its answers by that name.
#include <string>

#include "engine/core/Component.h"
#include "engine/platform/PlatformClass.h"
#include "platform/IAdsBridge.h"

namespace tl {

class SDK : public Component, public IAdsBridge {
    TL_COMPONENT_TYPE(SDK)
public:
    static constexpr const char* kActivityClass = "AdActivity";
    // The first SDK component that started.
    static Ref<SDK> single;

    // Empty until the component has started; calls are ignored while it is.
    PlatformClass adActivity;
    // The pending reward callback; at most one.
    Action rewardBack;

    void Start() override;

    // Entry points for scene buttons; no game code calls them.
    void ShowInsert();
    void ShowBanner(bool show);
    void ShowVideo();
    void ShowFeed(bool show);
    // Replaces any pending callback: only the latest request is rewarded.
    void ShowRewardVideo(Action action);

    // Messages of the ad activity.
    void HandleRewardVideo(const std::string& msg);
    void FromJava(const std::string& msg);

    // IAdsBridge: only ShowReward does something here.
    TL_ADS_BRIDGE_OPERATIONS(override;)
};

}  // namespace tl
