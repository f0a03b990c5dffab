#pragma once
// GravityEngineManager: reports the player's ad views to the GravityEngine analytics service of the
// WeChat and Douyin builds. A platform singleton (PlatformSingleton.h). On the desktop the reports go to
// DesktopAnalytics; the access token is a deployment setting and is never logged or recorded.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tl {

class GravityEngineManager : public Component {
    TL_COMPONENT_TYPE(GravityEngineManager)
public:
    enum class Platform { 微信 = 0, 抖音 = 1 };

    static Ref<GravityEngineManager> Instance;

    Platform currentPlatform = Platform::微信;
    std::string accessToken;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnDestroy() override;

    // Starts the service for the player's platform id.
    void StartGvEng(const std::string& openid);
    void TrackRewardAd();
    void TrackInterstAd();

    // "微信" or "抖音".
    static const char* PlatformName(Platform p);
    const std::string& openid() const { return openid_; }

private:
    std::string openid_;
};

}  // namespace tl
