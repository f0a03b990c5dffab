#pragma once
// DockCameraFit: keeps the whole dock in view on narrow screens. The camera shows `baseSize` (half
// height) on wide screens; where that would leave less than `minWidth` world units across between the
// main screen's side menus (`uiMargin` reference pixels in all, at 1080 tall), it widens the view
// instead of cutting off the ends of the dock or hiding a spot under a menu.
#include "engine/core/Component.h"

namespace tl {

class DockCameraFit : public Component {
    TL_COMPONENT_TYPE(DockCameraFit)
public:
    float baseSize = 5.4f;
    float minWidth = 19.2f;
    float uiMargin = 0;
    // Back from a cast the view eases to the dock's size at this rate per second (0: at once).
    float easeSpeed = 0;

    void LateUpdate() override;
    void Reflect(Reflector& r) override {
        r("baseSize", baseSize);
        r("minWidth", minWidth);
        r("uiMargin", uiMargin);
        r("easeSpeed", easeSpeed);
    }
    static float SizeFor(float baseSize, float minWidth, float aspect, float uiMargin = 0);
};

}  // namespace tl
