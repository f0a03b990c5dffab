#pragma once
// Physics2D: world queries and settings of the 2D physics.
//
//     if (auto hit = Physics2D::Raycast(origin, down, rayLength, LayerMask::GetMask({"Wall"}))) ...
//     Collider2D* under = Physics2D::OverlapPoint(worldPoint);
//
// The step runs once per frame in World's Physics phase (after Update, routines and tweens): bodies
// move, colliders take their nodes' placements, contacts are found and their events sent. Queries
// see every collider as its node stands at the moment of the query.
#include <cstdint>
#include <glm/vec2.hpp>
#include <limits>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace tl {

class Collider2D;

// Flags of a query; the default hits triggers and reports a ray that starts inside a collider.
enum QueryFlags : unsigned {
    kQueryHitTriggers = 1,       // trigger colliders count
    kQueryStartInColliders = 2,  // a ray starting inside a collider hits it at distance 0
    kQueryDefault = kQueryHitTriggers | kQueryStartInColliders,
};

class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider along the ray within `distance`, on a layer of `layerMask`; ties go to the
    // older collider. A zero direction hits nothing. An unbounded ray reaches 1,000,000 units, and its
    // hits' fractions are of that length.
    static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = kInfinity,
                                uint32_t layerMask = LayerMask::kEverything, unsigned flags = kQueryDefault);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction,
                                                float distance = kInfinity,
                                                uint32_t layerMask = LayerMask::kEverything,
                                                unsigned flags = kQueryDefault);
    // A collider containing the point: the one nearest the camera (lowest z), then the oldest.
    static Collider2D* OverlapPoint(glm::vec2 point, uint32_t layerMask = LayerMask::kEverything,
                                    unsigned flags = kQueryDefault);
    // All colliders containing the point, nearest the camera first.
    static std::vector<Collider2D*> OverlapPointAll(glm::vec2 point,
                                                    uint32_t layerMask = LayerMask::kEverything,
                                                    unsigned flags = kQueryDefault);

    // ---- settings
    static glm::vec2 gravity();
    static void SetGravity(glm::vec2 g);
    // The layer matrix: whether colliders on layers a and b may touch (both ways). All pairs may at first.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    static uint32_t GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, uint32_t mask);
    // Gravity and the layer matrix back to their defaults (tests).
    static void ResetSettings();

    // ---- stepping
    // One step of `seconds` of game time, outside the frame loop (tests, tools, benchmarks).
    static void Simulate(float seconds);
    // Brings every collider's shape up to date with its node now; queries do this themselves.
    static void SyncTransforms();
    // Registers the module's component types by name. It runs at start-up wherever the module is linked
    // in full; a program or test that links it on demand calls it before loading prefabs that use them.
    static void RegisterComponents();

    // Registered colliders and bodies (enabled and active ones).
    static size_t colliderCount();
    static size_t bodyCount();
    static size_t contactCount();  // reported contacts
};

}  // namespace tl
