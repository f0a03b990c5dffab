/*
 * Places a circle in the world: with placement axes of lengths 2 and 3, a radius of 0.5 becomes
 * 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Registry.h"

namespace tl {

void CircleCollider2D::Reflect(Reflector& r) {
    Collider2D::Reflect(r);
    r("radius", radius);
}

void CircleCollider2D::BuildShape(const Placement2D& p, ShapeSink& sink) const {
    sink.Circle(p.Apply(offset), radius * std::max(glm::length(p.x), glm::length(p.y)));
}

int CircleCollider2D::WriteParams(float* out) const {
    out[0] = radius;
    return 1;
}

}  // namespace tl
