/*
 * Keeps the WeChat build's scene settings, puts the version into its label at Start, and hands a
 * chosen title and picture to WXUtility for sharing. Instance is claimed in Awake and released in
 * OnDestroy.
 */
#include "platform/WechatLogin.h"

#include "engine/core/Registry.h"
#include "engine/ui/Label.h"
#include "platform/PlatformSingleton.h"
#include "platform/WXUtility.h"

namespace tl {

TL_REGISTER_COMPONENT(WechatLogin);

Ref<WechatLogin> WechatLogin::Instance;

void WechatLogin::Reflect(Reflector& r) {
    r("tVersion", tVersion);
    r("version", version);
    r("gameName", gameName);
    r("title", title);
    r("title2", title2);
    r("shareImage1", shareImage1);
    r("shareImage2", shareImage2);
    r("shareImage3", shareImage3);
    r("shareImage4", shareImage4);
    r("shareImage5", shareImage5);
    r("shareImage6", shareImage6);
}

void WechatLogin::Awake() { ClaimPlatformInstance(Instance, this); }
void WechatLogin::OnDestroy() { ReleasePlatformInstance(Instance, this); }
void WechatLogin::Start() {
    // An empty version keeps the label's own text.
    if (tVersion && !version.empty()) tVersion->text = version;
}

void WechatLogin::Share(int titleIndex, int imageIndex) const {
    if (titleIndex < 0 || imageIndex < 0) return;
    // Each index is checked against its own list, as the scene may fill them to different lengths.
    // With three titles and three pictures, 0 to 2 are valid; one bad index drops the whole share
    // silently.
    if (static_cast<size_t>(titleIndex) >= title.size() ||
        static_cast<size_t>(imageIndex) >= shareImage1.size())
        return;
    WXUtility::OnShareAppMessage(title[titleIndex], shareImage1[imageIndex]);
}

}  // namespace tl
