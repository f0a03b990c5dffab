#pragma once
// A convex polygon of 3 to 8 points in local space (plus `offset`). Points that are not convex are
// replaced by their hull; fewer than 3, more than 8 or a flat set leave the collider without a shape
// (logged once per change).
#include <vector>

#include "engine/physics/Collider2D.h"

namespace tl {

class PolygonCollider2D : public Collider2D {
    TL_COMPONENT_TYPE(PolygonCollider2D)
public:
    static constexpr int kMaxPoints = 8;
    std::vector<glm::vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    Kind kind() const override { return Kind::Polygon; }
    void Reflect(Reflector& r) override;
    void BuildShape(const Placement2D& p, ShapeSink& sink) const override;

protected:
    int WriteParams(float* out) const override;
};

}  // namespace tl
