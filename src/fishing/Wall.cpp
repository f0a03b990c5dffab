/*
 * Picks where a swimmer that touches a rock should flee: EscapePoint finds the Wall behind the
 * touched collider, and NearestPoint chooses among its points. Neither changes any state.
 */
#include "fishing/Wall.h"

#include <glm/geometric.hpp>
#include <limits>

#include "core/GameStatus.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider2D.h"

namespace tl {

TL_REGISTER_COMPONENT(Wall);

Node* Wall::NearestPoint(glm::vec3 from) const {
    Node* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& p : points) {
        if (!p) continue;
        glm::vec3 w = p->position();
        // Strict on both sides: a point exactly on the limit is left out.
        if (!(w.x > -GameStatus::horizontalLimit && w.x < GameStatus::horizontalLimit)) continue;
        float d = glm::length(glm::vec2(w.x - from.x, w.y - from.y));
        if (d < bestDistance) {
            bestDistance = d;
            best = p.get();
        }
    }
    return best;
}

Node* Wall::EscapePoint(Collider2D* other, const Node* target, glm::vec3 from) {
    // Dereferenced unchecked, so the caller must pass a collider; target, by contrast, may be
    // null.
    Node* o = other->node();
    if (target && target == o) return nullptr;
    if (!o->CompareTag("Wall")) return nullptr;
    auto* wall = o->GetComponent<Wall>();
    return wall ? wall->NearestPoint(from) : nullptr;
}

bool Wall::IsWall(Collider2D* other) { return other->node()->CompareTag("Wall"); }

}  // namespace tl
