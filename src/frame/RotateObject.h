#pragma once
// RotateObject: spins its node about an axis, in degrees per second of game time.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace tl {

class RotateObject : public Component {
    TL_COMPONENT_TYPE(RotateObject)
public:
    float rotationSpeed = 90;
    glm::vec3 rotationAxis{0, 1, 0};
    bool useLocalSpace = true;

    void Reflect(Reflector& r) override {
        r("rotationSpeed", rotationSpeed);
        r("rotationAxis", rotationAxis);
        r("useLocalSpace", useLocalSpace);
    }
    void LateUpdate() override;
};

}  // namespace tl
