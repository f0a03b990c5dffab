#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Registry.h"

namespace tl {

namespace {
constexpr float kThinnest = 0.005f;
}  // namespace

void BoxCollider2D::Reflect(Reflector& r) {
    Collider2D::Reflect(r);
    r("size", size);
}

void BoxCollider2D::BuildShape(const Placement2D& p, ShapeSink& sink) const {
    if (!(size.x > 0 && size.y > 0)) return sink.None();
    glm::vec2 h = size * 0.5f;
    glm::vec2 corners[4] = {p.Apply(offset + glm::vec2(-h.x, -h.y)), p.Apply(offset + glm::vec2(h.x, -h.y)),
                            p.Apply(offset + glm::vec2(h.x, h.y)), p.Apply(offset + glm::vec2(-h.x, h.y))};
    // A box seen edge-on (a swimmer turning about its vertical axis) or scaled to nothing has no area
    // for this frame: it touches nothing, and that is no fault of the box.
    // Thinner than the physics' weld distance counts as no area.
    glm::vec2 a = corners[1] - corners[0], b = corners[3] - corners[0];
    float longest = std::max(std::hypot(a.x, a.y), std::hypot(b.x, b.y));
    if (!(std::abs(a.x * b.y - a.y * b.x) >= kThinnest * longest)) return sink.None();
    sink.Polygon(corners, 4);
}

int BoxCollider2D::WriteParams(float* out) const {
    out[0] = size.x;
    out[1] = size.y;
    return 2;
}

}  // namespace tl
