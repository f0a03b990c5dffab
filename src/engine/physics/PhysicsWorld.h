#pragma once
// The physics module's own state: registered colliders and bodies, the broad-phase tree, contact pairs.
// Game code uses Physics2D, Collider2D and Rigidbody2D; this header is for the module and its tests.
//
// Contents: shapes | entries and pairs | step | queries.
//
// A pair exists for every two registered colliders whose fattened tree boxes overlap and that may touch
// (the Box2D contact-manager scheme): it is created when a tree box is reinserted, retested when either
// side moved, and dropped when the boxes part. A pair's `touching` is the geometry; `toldA`/`toldB` say
// which side has heard the enter, so a side never hears an exit without its enter. Events are queued
// during the step and checked against the pair again when delivered, so handlers may disable,
// deactivate or destroy anything.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/RaycastHit2D.h"

namespace tl {

class Collider2D;
class Rigidbody2D;
class Node;
class Component;

class PhysicsWorld {
public:
    // ---- shapes (world space, identity transform)
    enum class ShapeKind : uint8_t { None, Circle, Polygon, Capsule };
    struct WorldShape {
        ShapeKind kind = ShapeKind::None;
        b2CircleShape circle;    // Circle; a capsule's first end
        b2PolygonShape polygon;  // Polygon; a capsule's middle rectangle
        b2EdgeShape edge;        // Capsule core segment, radius in m_radius
        b2AABB aabb{};           // tight
        const b2Shape* shape() const;
    };
    static void Build(const Collider2D& c, WorldShape& out);
    static bool Overlap(const WorldShape& a, const WorldShape& b);
    static bool ContainsPoint(const WorldShape& s, glm::vec2 p);
    static glm::vec2 ClosestPoint(const WorldShape& s, glm::vec2 p);
    // Fraction along p1->p2 and outward normal of the first crossing of the boundary from outside.
    static bool RayCast(const WorldShape& s, glm::vec2 p1, glm::vec2 p2, float& fraction, glm::vec2& normal);

    static PhysicsWorld& Get();

    // ---- registration (Collider2D / Rigidbody2D call these)
    void Register(Collider2D* c);
    // Drops the collider's pairs; reported ones send the exit when `sendExits`.
    void Unregister(Collider2D* c, bool sendExits);
    void Register(Rigidbody2D* b);
    void Unregister(Rigidbody2D* b);
    // The collider's shape, up to date with its node now; nullptr when it is not registered.
    const WorldShape* Current(Collider2D* c);
    bool IsTouching(const Collider2D* a, const Collider2D* b) const;
    void MarkFilterDirty() { filterAllDirty_ = true; }

    // ---- settings (Physics2D reads and writes them)
    glm::vec2 gravity{0, -9.81f};
    uint32_t layerMasks[32];
    void ResetSettings();

    // ---- step
    void Step(float dt);
    void Sync();

    // ---- queries
    void RaycastAll(glm::vec2 origin, glm::vec2 dir, float distance, uint32_t mask, unsigned flags,
                    bool firstOnly, std::vector<RaycastHit2D>& out);
    void OverlapPointAll(glm::vec2 p, uint32_t mask, unsigned flags, std::vector<Collider2D*>& out);

    size_t colliderCount() const { return scan_.size(); }
    size_t bodyCount() const { return bodies_.size(); }
    size_t contactCount() const;
    // For debug drawing: every registered collider with its shape and whether it has a reported contact.
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (auto& s : scan_) fn(*s.c, shapes_[s.id], entries_[s.id].reportedCount > 0);
    }

private:
    PhysicsWorld();

    // Everything about a registered collider is kept under its tree proxy id, which stays the same while
    // it is registered (Collider2D::slot_ holds it). The hot part is apart from the shapes, so the
    // per-step scan of all colliders reads little memory.
    // What the per-step scan reads, packed densely: changes of placement, shape, layer or trigger flag.
    struct Scan {
        Collider2D* c;
        Node* node;
        uint64_t version;
        uint64_t params;
        int id;
        int layer;
        bool trigger;
    };
    struct Entry {
        Collider2D* c = nullptr;  // nullptr: free id
        Node* node = nullptr;
        uint64_t serial = 0;
        int layer = 0;
        int live = -1;  // index in scan_
        int reportedCount = 0;
        bool trigger = false;
        bool moved = false;        // in moved_: its pairs are retested this step
        bool query = false;        // in query_: looks for new pairs this step
        bool filterDirty = false;  // in filter_: layer or trigger flag changed
        std::vector<uint32_t> pairs;
    };
    struct Pair {
        int a = -1;  // proxy of the older collider
        int b = -1;
        uint32_t generation = 0;
        uint32_t stamp = 0;
        bool alive = false;
        bool touching = false;
        bool toldA = false;
        bool toldB = false;
        bool told() const { return toldA || toldB; }
    };
    enum class EventKind : uint8_t { Exit, Enter };
    struct Event {
        uint64_t serialA, serialB;
        EventKind kind;
        uint32_t pair;  // pair slot, or ~0u once the pair is gone
        uint32_t generation;
        ObjectHandle a, b;
        bool toA, toB;  // an exit of a pair that is gone: the sides that heard its enter
    };

    Entry* EntryOf(const Collider2D* c);  // nullptr when not registered
    Collider2D* Live(ObjectHandle h) const;
    void Refresh(int id);
    bool Changed(Scan& s);
    void MarkMoved(Entry& e);
    void MarkQuery(Entry& e);
    bool CanPair(const Entry& a, const Entry& b) const;
    void QueryNewPairs(int id);
    void AddPair(int x, int y);
    void RemovePair(uint32_t index, bool queueExit);
    void Retest(uint32_t index);
    void SetTouching(uint32_t index, bool touching);
    void Tell(Pair& p, bool sideA, bool told);
    void Dispatch();
    void SendStay();
    void IntegrateBodies(float dt);

    b2DynamicTree tree_;
    std::vector<Entry> entries_;      // by proxy id
    std::vector<WorldShape> shapes_;  // by proxy id
    // By proxy id, apart for the pair retests: the tight box, and whether the tree box was reinserted
    // since the last step (only then can two tree boxes have parted).
    struct Box {
        b2AABB tight;
        bool reinserted;
    };
    std::vector<Box> boxes_;
    std::vector<Scan> scan_;  // registered colliders
    std::vector<Pair> pairs_;
    std::vector<uint32_t> freePairs_;
    std::vector<ObjectHandle> moved_, query_, filter_;
    std::vector<Event> events_;
    std::vector<Rigidbody2D*> bodies_;
    uint32_t stamp_ = 0;
    size_t stayColliders_ = 0;  // colliders with sendStay, counted by the last Sync
    bool filterAllDirty_ = false;
    bool stepping_ = false;
};

}  // namespace tl
