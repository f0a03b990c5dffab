#include "engine/ui/Toggle.h"
#include "engine/core/Node.h"

#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(Toggle);

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    Show();
}

void Toggle::Show() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn);
}

}  // namespace tl
