#include "screens/HoldControl.h"

#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(HoldControl);

void HoldControl::OnPointerDown(PointerEventData&) {
    held_ = true;
    onPress.Invoke(true);
}

void HoldControl::OnPointerUp(PointerEventData&) {
    if (!held_) return;
    held_ = false;
    onPress.Invoke(false);
}

// A control hidden while held (the fishing panel replacing the main panel) must not leave the walk on.
void HoldControl::OnDisable() {
    if (!held_) return;
    held_ = false;
    onPress.Invoke(false);
}

}  // namespace tl
