#pragma once
// Button: onClick on a click (down and up on it without dragging), while interactable. Buttons shrink a
// little while held and tint their graphic, so every press shows; a prefab may set pressScale to 1.
//
// Prefab: {"type": "Button", "onClick": "@Canvas/Shop:ShopView.Show", "pressScale": 0.95}
// C++:    button->onClick.AddListener([] { ... });
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace tl {

class Button : public Selectable, public PointerClickHandler {
    TL_COMPONENT_TYPE(Button)
public:
    UIEvent<> onClick;

    Button() { pressScale = 0.95f; }

    void Reflect(Reflector& r) override {
        Selectable::Reflect(r);
        r("onClick", onClick);
    }
    void OnPointerClick(PointerEventData& e) override;
    // As if the player clicked it (tests, keyboard shortcuts), sound included; nothing when not
    // interactable.
    void Press();
};

}  // namespace tl
