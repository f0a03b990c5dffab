#include "screens/HoldControl.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/Selectable.h"

namespace tl {

TL_REGISTER_COMPONENT(HoldControl);

void HoldControl::OnPointerDown(PointerEventData&) {
    held_ = true;
    restScale_ = node()->localScale();
    pressedScale_ = restScale_ * pressScale;
    node()->SetLocalScale(pressedScale_);
    auto press = [this] { onPress.Invoke(true); };
    if (sounds && Selectable::tapHook)
        Selectable::tapHook("", press);
    else
        press();
}

void HoldControl::OnPointerUp(PointerEventData&) {
    if (held_) Release();
}

// A control hidden while held (the fishing panel replacing the main panel) must not leave the walk on.
void HoldControl::OnDisable() {
    if (held_) Release();
}

void HoldControl::Release() {
    held_ = false;
    if (node()->localScale() == pressedScale_) node()->SetLocalScale(restScale_);
    onPress.Invoke(false);
}

}  // namespace tl
