#pragma once
// A capsule filling `size`: a vertical one has round ends at the top and bottom and a radius of half the
// width, a horizontal one round ends left and right. A capsule shorter than it is wide is a circle.
#include "engine/physics/Collider2D.h"

namespace tl {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

class CapsuleCollider2D : public Collider2D {
    TL_COMPONENT_TYPE(CapsuleCollider2D)
public:
    glm::vec2 size{0.5f, 1};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

    Kind kind() const override { return Kind::Capsule; }
    void Reflect(Reflector& r) override;
    void BuildShape(const Placement2D& p, ShapeSink& sink) const override;

protected:
    int WriteParams(float* out) const override;
};

}  // namespace tl
