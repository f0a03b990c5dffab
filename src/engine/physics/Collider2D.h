#pragma once
// Collider2D: a 2D shape on a node, for trigger contacts, ray casts and point queries.
//
// The shape follows the node's world matrix (position, z rotation, uniform and non-uniform scale),
// read every physics step. A pair of colliders makes contact when they overlap, at least one is a
// trigger, they sit on different nodes and the layer matrix lets their layers touch. Then
// OnTriggerEnter2D(other) goes to every active component of both nodes, and OnTriggerExit2D(other)
// when the overlap ends or either side is disabled, deactivated or destroyed. Two non-trigger
// colliders never make contact. Fields may be changed at any time; the next step picks them up.
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/ShapeSink.h"

namespace tl {

class PhysicsWorld;

class Collider2D : public Component {
public:
    enum class Kind { Circle, Box, Polygon, Capsule };

    Collider2D();
    ~Collider2D() override;

    glm::vec2 offset{0};  // in the node's local space
    bool isTrigger = false;
    // Also call OnTriggerStay2D(other) on this node's components every step while a contact lasts.
    bool sendStay = false;

    virtual Kind kind() const = 0;

    // The point of the collider nearest to a world point; the point itself when it lies inside.
    glm::vec2 ClosestPoint(glm::vec2 point);
    bool OverlapPoint(glm::vec2 point);
    // A contact with `other` has been reported (entered and not yet exited).
    bool IsTouching(const Collider2D* other) const;
    // World bounds of the shape as of the last physics step or query; empty at the node when disabled.
    Bounds2D bounds();
    // Order of creation; contact events of one step are sent in this order.
    uint64_t serial() const { return serial_; }

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    // Writes the shape in world space. Derived types describe their own shape.
    virtual void BuildShape(const Placement2D& placement, ShapeSink& sink) const = 0;

protected:
    // Up to 20 numbers that determine the local shape; a change of any rebuilds it.
    static constexpr int kMaxParams = 20;
    virtual int WriteParams(float* out) const = 0;

private:
    friend class PhysicsWorld;
    // Hash of the offset and WriteParams; the physics world compares it every step.
    uint64_t ParamsHash() const;

    int slot_ = -1;  // tree proxy id while registered
    uint64_t serial_;
};

}  // namespace tl
