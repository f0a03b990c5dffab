/*
 * Sends pointer clicks and direct calls through one press that fires onClick.
 */
#include "engine/ui/Button.h"
#include "engine/core/Node.h"

#include "engine/core/Registry.h"
#include "engine/ui/MethodRegistry.h"

namespace tl {

TL_REGISTER_COMPONENT(Button);
TL_REGISTER_METHOD(Button, Press);

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    // Both routes pass this check before Tapped runs.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Tapped([this] { onClick.Invoke(); });
}

}  // namespace tl
