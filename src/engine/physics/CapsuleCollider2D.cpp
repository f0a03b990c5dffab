/*
 * Turns a capsule's size and direction into two world-space segment ends and a radius, and lists
 * the same fields as the parameters whose change rebuilds the shape.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Registry.h"

namespace tl {

void CapsuleCollider2D::Reflect(Reflector& r) {
    Collider2D::Reflect(r);
    r("size", size);
    r("direction", direction);
}

void CapsuleCollider2D::BuildShape(const Placement2D& p, ShapeSink& sink) const {
    if (!(size.x > 0 && size.y > 0)) return sink.None();
    const bool vertical = direction != CapsuleDirection2D::Horizontal;
    // The radius is half the thickness; the core segment runs along the length between the round ends.
    float r = 0.5f * (vertical ? size.x : size.y);
    // A vertical 0.5 by 1 capsule has r 0.25 and half 0.25: ends at -0.25 and 0.25, total height
    // 1.
    float half = std::max(0.f, 0.5f * (vertical ? size.y : size.x) - r);
    glm::vec2 axis = vertical ? glm::vec2(0, half) : glm::vec2(half, 0);
    float across = glm::length(vertical ? p.x : p.y);
    // With no core segment the shape is a circle, so it follows the larger axis as
    // CircleCollider2D does.
    if (half == 0) across = std::max(glm::length(p.x), glm::length(p.y));
    sink.Capsule(p.Apply(offset - axis), p.Apply(offset + axis), r * across);
}

int CapsuleCollider2D::WriteParams(float* out) const {
    out[0] = size.x;
    out[1] = size.y;
    out[2] = static_cast<float>(direction);
    return 3;
}

}  // namespace tl
