#pragma once
// Orbit: moves its node round a circle about where it started (show-case scenes, trails, idle motion).
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace tl {

class Orbit : public Component {
    TL_COMPONENT_TYPE(Orbit)
    float radius = 1;
    float degreesPerSecond = 90;
    float phase = 0;  // degrees at time 0

    void Start() override;
    void Update() override;
    void Reflect(Reflector& r) override {
        r("radius", radius);
        r("degreesPerSecond", degreesPerSecond);
        r("phase", phase);
    }

private:
    glm::vec3 centre_{0};
    float angle_ = 0;
};

}  // namespace tl
