#pragma once
// The result of a ray cast; reads as false when nothing was hit.
#include <glm/vec2.hpp>

namespace tl {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // valid until the end of the frame's destroy pass
    glm::vec2 point{0};
    glm::vec2 normal{0};  // outward surface normal; minus the direction for a ray starting inside
    float distance = 0;   // world units from the origin
    float fraction = 0;   // distance / the ray's length
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace tl
