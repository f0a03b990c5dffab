/*
 * Receives pointer events through the four handler interfaces and passes each to its own UIEvent.
 * Reflect exposes those lists so that the scene can fill them.
 */
#pragma once
// OnMouseAction: relays the pointer on its node to event lists wired in the scene.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIEvent.h"

namespace tl {

class OnMouseAction : public Component,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerClickHandler,
                      public DragHandler {
    TL_COMPONENT_TYPE(OnMouseAction)
public:
    UIEvent<> onDown, onUp, onClick, onDrag;

    void Reflect(Reflector& r) override {
        // The scene reaches the lists by these names, so renaming one can cut existing wiring.
        r("onDown", onDown);
        r("onUp", onUp);
        r("onClick", onClick);
        r("onDrag", onDrag);
    }
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
};

}  // namespace tl
