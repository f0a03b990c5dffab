/*
 * Resolves the platform name on each call, from the strongest source to the weakest: the stored
 * override, the environment variable, then the login channel. An unknown channel ends as the empty
 * name.
 */
#include "platform/PlatformFeatures.h"

#include <cstdlib>

#include "data/CloudSettings.h"
#include "engine/core/Log.h"

namespace tl {

// The comparison is exact, so "tiktok" in lower case is refused.
bool PlatformFeatures::Known(std::string_view name) {
    return name == "BiliBili" || name == "TikTok" || name == "WeChat" || name == "KuaiShou";
}

std::string PlatformFeatures::FromChannel(std::string_view channel) {
    if (channel == "StartBiliBili") return "BiliBili";
    if (channel == "StartTiktok" || channel == "StartTTDurmak" || channel == "StartQXTT") return "TikTok";
    if (channel == "StartWechat" || channel == "StartWechatDurmak" || channel == "StartPelvor" ||
        channel == "StartQXWX")
        return "WeChat";
    if (channel == "StartQXKSWASM") return "KuaiShou";
    return {};
}

bool PlatformFeatures::SetOverride(std::string_view name) {
    // An unknown name leaves the earlier override untouched, while an empty one clears it.
    if (!name.empty() && !Known(name)) return false;
    override_ = std::string(name);
    overridden_ = !name.empty();
    return true;
}

std::string PlatformFeatures::Name() {
    if (overridden_) return override_;
    if (const char* env = std::getenv("TL_PLATFORM"); env && *env) {
        if (Known(env)) return env;
        // Name() can be called repeatedly, so a bad value is reported once and the channel decides
        // instead.
        static bool warned = false;
        if (!warned)
            LogWarning(std::string("TL_PLATFORM '") + env + "' is not BiliBili, TikTok, WeChat or KuaiShou");
        warned = true;
    }
    return FromChannel(CloudSettings::Single().channel);
}

}  // namespace tl
