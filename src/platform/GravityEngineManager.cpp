/*
 * Records the start of the analytics service and the player's ad views through DesktopAnalytics.
 * StartGvEng keeps the openid and the two Track methods attach it to their reports, so it must run
 * first; before that they carry an empty id. One table of platform names serves both the saved
 * field and the reports.
 */
#include "platform/GravityEngineManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/NamedEnum.h"
#include "engine/core/Registry.h"
#include "platform/DesktopAnalytics.h"
#include "platform/PlatformSingleton.h"

namespace tl {

namespace {
// Indexed by the Platform value, so the order must follow the enum: 0 is 微信, 1 is 抖音.
const char* const kPlatformNames[] = {"微信", "抖音"};
constexpr const char* kService = "GravityEngine";
}  // namespace

template <>
struct FieldIO<GravityEngineManager::Platform> {
    static void Read(const Json& j, GravityEngineManager::Platform& v, LoadContext& ctx) {
        ReadNamed(j, v, ctx, kPlatformNames, "platform");
    }
    static void Write(Json& j, const GravityEngineManager::Platform& v) { WriteNamed(j, v, kPlatformNames); }
};

TL_REGISTER_COMPONENT(GravityEngineManager);

Ref<GravityEngineManager> GravityEngineManager::Instance;

const char* GravityEngineManager::PlatformName(Platform p) {
    // A negative value becomes a huge size_t, so one bound check covers both ends and gives an
    // empty string.
    auto i = static_cast<size_t>(p);
    return i < std::size(kPlatformNames) ? kPlatformNames[i] : "";
}

void GravityEngineManager::Reflect(Reflector& r) {
    r("currentPlatform", currentPlatform);
    r("accessToken", accessToken);
}

void GravityEngineManager::Awake() { ClaimPlatformInstance(Instance, this); }
void GravityEngineManager::OnDestroy() { ReleasePlatformInstance(Instance, this); }

void GravityEngineManager::StartGvEng(const std::string& openid) {
    openid_ = openid;
    // The token stays out of the record: only whether the deployment set one.
    DesktopAnalytics::Record(kService, "StartGvEng",
                             {{"platform", PlatformName(currentPlatform)},
                              {"openid", openid},
                              {"hasAccessToken", !accessToken.empty()}});
}

void GravityEngineManager::TrackRewardAd() {
    LogInfo("上报广告引力激励");
    DesktopAnalytics::Record(kService, "TrackRewardAd", {{"openid", openid_}});
}

void GravityEngineManager::TrackInterstAd() {
    DesktopAnalytics::Record(kService, "TrackInterstAd", {{"openid", openid_}});
}

}  // namespace tl
