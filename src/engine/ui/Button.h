#pragma once
// Button: onClick on a click (down and up on it without dragging), while interactable.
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

    void Reflect(Reflector& r) override {
        Selectable::Reflect(r);
        r("onClick", onClick);
    }
    void OnPointerClick(PointerEventData& e) override;
    // As if the player clicked it (tests, keyboard shortcuts); nothing when not interactable.
    void Press();
};

}  // namespace tl
