/*
 * Turns the node a little on each late update, scaled by game time so the pace doesn't depend on
 * frame rate.
 */
#include "frame/RotateObject.h"

#include <glm/geometric.hpp>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace tl {

TL_REGISTER_COMPONENT(RotateObject);

void RotateObject::LateUpdate() {
    float angle = rotationSpeed * Time::deltaTime();
    glm::vec3 euler(0);
    // A near-zero axis gives no turn, since normalizing it would divide by zero.
    if (glm::length(rotationAxis) > 1e-5f) euler = glm::normalize(rotationAxis) * angle;
    glm::quat q = QuatFromEuler(euler);
    Node* n = node();
    if (useLocalSpace)
        n->SetLocalRotation(n->localRotation() * q);
    else
        n->SetRotation(q * n->rotation());
}

}  // namespace tl
