#pragma once
// DockCameraFit: keeps the whole dock in view on narrow screens. The camera shows `baseSize` (half
// height) on wide screens; where that would leave less than `minWidth` world units across (4:3), it
// widens the view instead of cutting off the ends of the dock.
#include "engine/core/Component.h"

namespace tl {

class DockCameraFit : public Component {
    TL_COMPONENT_TYPE(DockCameraFit)
public:
    float baseSize = 5.4f;
    float minWidth = 19.2f;

    void LateUpdate() override;
    void Reflect(Reflector& r) override {
        r("baseSize", baseSize);
        r("minWidth", minWidth);
    }
    static float SizeFor(float baseSize, float minWidth, float aspect);
};

}  // namespace tl
