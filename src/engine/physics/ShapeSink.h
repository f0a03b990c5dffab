#pragma once
// What a collider type hands the physics world when its shape is rebuilt: its outline in world space,
// computed from the node's placement in the x-y plane. Collider types implement BuildShape with it.
#include <glm/vec2.hpp>

namespace tl {

// The x-y part of a node's world matrix: p' = t + x * p.x + y * p.y. A 3D turn (a fish mirrored by a
// y angle of 180) shows up here as a flipped axis.
struct Placement2D {
    glm::vec2 x{1, 0};
    glm::vec2 y{0, 1};
    glm::vec2 t{0};
    glm::vec2 Apply(glm::vec2 p) const { return t + x * p.x + y * p.y; }
};

class ShapeSink {
public:
    virtual ~ShapeSink() = default;
    virtual void Circle(glm::vec2 center, float radius) = 0;
    // Convex, 3 to 8 points in any winding (the hull is taken); anything else is refused with a log line.
    virtual void Polygon(const glm::vec2* points, int count) = 0;
    virtual void Capsule(glm::vec2 a, glm::vec2 b, float radius) = 0;
    // No shape (zero size, bad points): the collider touches and is hit by nothing.
    virtual void None() = 0;
};

}  // namespace tl
