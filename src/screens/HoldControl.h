#pragma once
// HoldControl: a control that reports being held: onPress(true) when the pointer goes down on it,
// onPress(false) when it is released (or the control goes away while held). The walking and steering
// arrows of the main screen use it. An arrow the player taps like a button shows the press (shrinks by
// pressScale while held) and, with `sounds`, clicks through Selectable's tap hook; the scraping areas,
// held for whole strokes, do neither.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIEvent.h"

namespace tl {

class HoldControl : public Component, public PointerDownHandler, public PointerUpHandler {
    TL_COMPONENT_TYPE(HoldControl)
public:
    UIEvent<bool> onPress;
    float pressScale = 1;
    bool sounds = false;
    bool held() const { return held_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDisable() override;
    void Reflect(Reflector& r) override {
        r("onPress", onPress);
        r("pressScale", pressScale);
        r("sounds", sounds);
    }

private:
    void Release();
    bool held_ = false;
    glm::vec3 restScale_{1}, pressedScale_{1};
};

}  // namespace tl
