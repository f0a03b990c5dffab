#pragma once
// A circle. Under non-uniform scale the radius follows the larger axis.
#include "engine/physics/Collider2D.h"

namespace tl {

class CircleCollider2D : public Collider2D {
    TL_COMPONENT_TYPE(CircleCollider2D)
public:
    float radius = 0.5f;

    Kind kind() const override { return Kind::Circle; }
    void Reflect(Reflector& r) override;
    void BuildShape(const Placement2D& p, ShapeSink& sink) const override;

protected:
    int WriteParams(float* out) const override;
};

}  // namespace tl
