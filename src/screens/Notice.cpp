/*
 * Makes the notice pop-up and its button methods available to scenes by name, publishes the live
 * screen through Instance, and lets the back action close it.
 */
#include "screens/Notice.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "engine/ui/Toggle.h"

namespace tl {

TL_REGISTER_COMPONENT(Notice);
TL_REGISTER_METHOD(Notice, Show);
TL_REGISTER_METHOD(Notice, Hide);
TL_REGISTER_METHOD(Notice, ClickClose);

Ref<Notice> Notice::Instance;

void Notice::Reflect(Reflector& r) {
    ViewBase::Reflect(r);
    r("toggle", toggle);
    r("btnText", btnText);
}

void Notice::Awake() {
    ViewBase::Awake();
    Instance = this;
}

void Notice::OnDestroy() {
    // A newer copy may have taken Instance in its own Awake, so a screen clears it only while it
    // still points to itself.
    if (Instance == this) Instance.Reset();
    ViewBase::OnDestroy();
}

bool Notice::OnBack() {
    Hide();
    return true;
}

}  // namespace tl
