/*
 * Holds the TikTok build's version text and copies it into the label at Start, with Instance
 * claimed in Awake and released in OnDestroy.
 */
#include "platform/TiktokLogin.h"

#include "engine/core/Registry.h"
#include "engine/ui/Label.h"
#include "platform/PlatformSingleton.h"

namespace tl {

TL_REGISTER_COMPONENT(TiktokLogin);

Ref<TiktokLogin> TiktokLogin::Instance;

void TiktokLogin::Reflect(Reflector& r) {
    r("tVersion", tVersion);
    r("version", version);
}
void TiktokLogin::Awake() { ClaimPlatformInstance(Instance, this); }
void TiktokLogin::OnDestroy() { ReleasePlatformInstance(Instance, this); }
void TiktokLogin::Start() {
    // An empty version leaves the label's own text untouched.
    if (tVersion && !version.empty()) tVersion->text = version;
}

}  // namespace tl
