#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Registry.h"

namespace tl {

void BoxCollider2D::Reflect(Reflector& r) {
    Collider2D::Reflect(r);
    r("size", size);
}

void BoxCollider2D::BuildShape(const Placement2D& p, ShapeSink& sink) const {
    if (!(size.x > 0 && size.y > 0)) return sink.None();
    glm::vec2 h = size * 0.5f;
    glm::vec2 corners[4] = {p.Apply(offset + glm::vec2(-h.x, -h.y)), p.Apply(offset + glm::vec2(h.x, -h.y)),
                            p.Apply(offset + glm::vec2(h.x, h.y)), p.Apply(offset + glm::vec2(-h.x, h.y))};
    sink.Polygon(corners, 4);
}

int BoxCollider2D::WriteParams(float* out) const {
    out[0] = size.x;
    out[1] = size.y;
    return 2;
}

}  // namespace tl
