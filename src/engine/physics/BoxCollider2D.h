#pragma once
// A box of `size` centred on `offset`; rotation and scale of the node turn it into any parallelogram.
#include "engine/physics/Collider2D.h"

namespace tl {

class BoxCollider2D : public Collider2D {
    TL_COMPONENT_TYPE(BoxCollider2D)
public:
    glm::vec2 size{1, 1};

    Kind kind() const override { return Kind::Box; }
    void Reflect(Reflector& r) override;
    void BuildShape(const Placement2D& p, ShapeSink& sink) const override;

protected:
    int WriteParams(float* out) const override;
};

}  // namespace tl
