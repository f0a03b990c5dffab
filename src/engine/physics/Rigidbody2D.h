#pragma once
// Rigidbody2D: moves its node each physics step. A dynamic body falls under Physics2D::gravity times
// its gravity scale and keeps its velocity; a kinematic one moves by its velocity alone; a static one
// stays. There is no collision response: bodies pass through everything. The step uses the scaled
// frame time, so a time scale of 0 holds bodies still.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace tl {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public Component {
    TL_COMPONENT_TYPE(Rigidbody2D)
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    glm::vec2 velocity{0};      // world units per second
    float angularVelocity = 0;  // degrees per second about z

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    int slot_ = -1;
};

}  // namespace tl
