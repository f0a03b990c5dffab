#include "engine/ui/Toggle.h"
#include "engine/core/Node.h"

#include "engine/core/Registry.h"
#include "engine/ui/MethodRegistry.h"

namespace tl {

TL_REGISTER_COMPONENT(Toggle);
TL_REGISTER_METHOD(Toggle, SetIsOn);

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) Tapped([this] { SetIsOn(!isOn); });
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
    Graphic* g = graphic.get();
    if (!g) return;
    // A check mark on its own node is shown and hidden with the node (scripts can see it).
    if (g->node() != node())
        g->node()->SetActive(isOn);
    else
        g->SetEnabled(isOn);
}

}  // namespace tl
