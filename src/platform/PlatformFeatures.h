#pragma once
// PlatformFeatures: which mini-game platform this run stands for, so the platform's own panels (the
// BiliBili shortcut and side-bar gifts, the TikTok feed gift and screen recorder) appear only there.
// "BiliBili", "TikTok", "WeChat", "KuaiShou", or empty for the phone release, which has none of them.
//
// Follows the login variant of the deployment (StartBiliBili -> BiliBili, StartTiktok, StartTTDurmak
// and StartQXTT -> TikTok, the WeChat variants -> WeChat, StartQXKSWASM -> KuaiShou); $TL_PLATFORM
// and then `--platform NAME` override it, so a desktop run can show a platform's panels while it plays
// locally.
#include <string>
#include <string_view>

namespace tl {

class PlatformFeatures {
public:
    static std::string Name();
    // False for a name that is none of the four (and not empty).
    static bool SetOverride(std::string_view name);
    static std::string FromChannel(std::string_view channel);
    static bool Known(std::string_view name);

private:
    static inline std::string override_;
    static inline bool overridden_ = false;
};

}  // namespace tl
