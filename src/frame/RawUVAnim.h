#pragma once
// RawUVAnim: scrolls the picture inside a raw image by moving its UV rectangle.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/RawImage.h"

namespace tl {

class RawUVAnim : public Component {
    TL_COMPONENT_TYPE(RawUVAnim)
public:
    Ref<RawImage> img;
    glm::vec2 speed{0};
    glm::vec2 uvOffset{0};

    void Reflect(Reflector& r) override {
        r("img", img);
        r("speed", speed);
        r("uvOffset", uvOffset);
    }
    void LateUpdate() override;
};

}  // namespace tl
