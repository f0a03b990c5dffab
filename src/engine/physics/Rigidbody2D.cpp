/*
 * Ties a body's place in the physics world to its enabled state, and lets Reflect expose its
 * tunable fields.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Registry.h"
#include "engine/physics/PhysicsWorld.h"

namespace tl {

Rigidbody2D::~Rigidbody2D() {
    // A negative slot_, its initial value, means there is nothing to unregister.
    if (slot_ >= 0) PhysicsWorld::Get().Unregister(this);
}

void Rigidbody2D::Reflect(Reflector& r) {
    Component::Reflect(r);
    r("bodyType", bodyType);
    r("gravityScale", gravityScale);
    r("velocity", velocity);
    r("angularVelocity", angularVelocity);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Get().Register(this); }
void Rigidbody2D::OnDisable() { PhysicsWorld::Get().Unregister(this); }

}  // namespace tl
