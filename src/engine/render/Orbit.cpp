/*
 * Steps an angle by frame time and places the node on a circle in its parent's xy plane.
 */
#include "engine/render/Orbit.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace tl {
TL_REGISTER_COMPONENT(Orbit);

void Orbit::Start() {
    centre_ = node()->localPosition();
    angle_ = phase;
    Update();
}

void Orbit::Update() {
    // At 90 degrees per second, a 0.5 s frame adds 45.
    angle_ += degreesPerSecond * Time::deltaTime();
    float a = angle_ * float(M_PI) / 180.f;
    node()->SetLocalPosition(centre_ + glm::vec3(std::cos(a), std::sin(a), 0) * radius);
}

}  // namespace tl
