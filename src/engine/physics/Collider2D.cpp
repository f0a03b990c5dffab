/*
 * Ties a collider to the shared PhysicsWorld: enabling registers it, disabling or destroying it
 * takes it out again. Point and bounds queries use the world's shape while the collider is
 * registered, and otherwise a temporary one built for that call, so they also work on a disabled
 * collider. The parameter hash lets the world notice edited fields without any setter calls.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/core/BitCast.h"
#include "engine/core/Node.h"
#include "engine/physics/PhysicsWorld.h"

namespace tl {
namespace {
uint64_t gNextSerial = 0;
}  // namespace

// Pre-increment makes the first serial 1; serials are not reused, so a lower one means an older
// collider.
Collider2D::Collider2D() : serial_(++gNextSerial) {}

Collider2D::~Collider2D() {
    // A tree torn down without the destroy pass (a detached copy, exit) leaves silently.
    if (slot_ >= 0) PhysicsWorld::Get().Unregister(this, false);
}

void Collider2D::Reflect(Reflector& r) {
    Component::Reflect(r);
    r("offset", offset);
    r("isTrigger", isTrigger);
    r("sendStay", sendStay);
}

void Collider2D::OnEnable() { PhysicsWorld::Get().Register(this); }
// Unlike the destructor, this asks for exit events, so sides that heard an enter also hear the
// contact end.
void Collider2D::OnDisable() { PhysicsWorld::Get().Unregister(this, true); }

uint64_t Collider2D::ParamsHash() const {
    float now[kMaxParams];
    now[0] = offset.x;
    now[1] = offset.y;
    // The offset fills two of the 20 places, leaving WriteParams at most 18; a box writes 2, so n
    // is 4.
    int n = 2 + std::min(WriteParams(now + 2), kMaxParams - 2);
    // FNV-1a over the bit patterns (a NaN field then reads as unchanged).
    uint64_t h = 1469598103934665603ull ^ static_cast<uint64_t>(n);
    for (int i = 0; i < n; ++i) h = (h ^ BitCast<uint32_t>(now[i])) * 1099511628211ull;
    return h;
}

glm::vec2 Collider2D::ClosestPoint(glm::vec2 point) {
    if (auto* s = PhysicsWorld::Get().Current(this)) return PhysicsWorld::ClosestPoint(*s, point);
    PhysicsWorld::WorldShape s;
    PhysicsWorld::Build(*this, s);
    return PhysicsWorld::ClosestPoint(s, point);
}

bool Collider2D::OverlapPoint(glm::vec2 point) {
    if (auto* s = PhysicsWorld::Get().Current(this)) return PhysicsWorld::ContainsPoint(*s, point);
    PhysicsWorld::WorldShape s;
    PhysicsWorld::Build(*this, s);
    return PhysicsWorld::ContainsPoint(s, point);
}

bool Collider2D::IsTouching(const Collider2D* other) const {
    return PhysicsWorld::Get().IsTouching(this, other);
}

Bounds2D Collider2D::bounds() {
    const PhysicsWorld::WorldShape* s = PhysicsWorld::Get().Current(this);
    // Declared outside the branch because s may point to it until the return.
    PhysicsWorld::WorldShape tmp;
    if (!s) {
        PhysicsWorld::Build(*this, tmp);
        s = &tmp;
    }
    return {{s->aabb.lowerBound.x, s->aabb.lowerBound.y}, {s->aabb.upperBound.x, s->aabb.upperBound.y}};
}

}  // namespace tl
