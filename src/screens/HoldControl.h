#pragma once
// HoldControl: a control that reports being held: onPress(true) when the pointer goes down on it,
// onPress(false) when it is released (or the control goes away while held). The walking and steering
// arrows of the main screen use it.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIEvent.h"

namespace tl {

class HoldControl : public Component, public PointerDownHandler, public PointerUpHandler {
    TL_COMPONENT_TYPE(HoldControl)
public:
    UIEvent<bool> onPress;
    bool held() const { return held_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDisable() override;
    void Reflect(Reflector& r) override { r("onPress", onPress); }

private:
    bool held_ = false;
};

}  // namespace tl
