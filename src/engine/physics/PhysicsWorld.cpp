/*
 * Keeps world-space shapes of colliders in a Box2D dynamic tree and turns their overlaps into
 * enter, stay and exit calls on components. Step moves the bodies, syncs changed shapes, applies
 * filter changes, looks for new pairs, retests pairs of moved colliders and then delivers the
 * queued events. The tree's proxy id indexes entries, shapes and boxes alike, and pairs are linked
 * from the entries of both sides. Handlers run after the work lists are emptied, and what they
 * touch is found again through handles and pair generations. Ray and point queries sync first, so
 * they see current placements without sending events.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace tl {
namespace {

b2Vec2 B(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 G(const b2Vec2& v) { return {v.x, v.y}; }
bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Shapes are already stored in world space, so Box2D calls that want a transform get this one.
const b2Transform& Identity() {
    static const b2Transform t = [] {
        b2Transform x;
        x.SetIdentity();
        return x;
    }();
    return t;
}

// Ray length used for an unbounded ray; far beyond the sea and any scrape model.
constexpr float kFarRay = 1e6f;

// Adapts a lambda to the callback the tree expects. Returning true goes on with the query, false
// ends it.
template <class F>
struct TreeQuery {
    F f;
    bool QueryCallback(int32 id) { return f(id); }
};
// The returned value becomes the ray's new maximum fraction: the incoming one leaves the ray as it
// is, a smaller one shortens it, and 0 ends the cast.
template <class F>
struct TreeRay {
    F f;
    float RayCastCallback(const b2RayCastInput& in, int32 id) { return f(in, id); }
};

// Fills a WorldShape from what a collider type describes.
class Builder final : public ShapeSink {
public:
    Builder(PhysicsWorld::WorldShape& s, const Collider2D& c, glm::vec2 origin)
        : s_(s), c_(c), origin_(origin) {}

    void Circle(glm::vec2 center, float radius) override {
        // Written as a negation so that a NaN radius is refused too.
        if (!(radius > 0) || !std::isfinite(radius) || !Finite(center)) return None();
        s_.kind = PhysicsWorld::ShapeKind::Circle;
        s_.circle.m_p = B(center);
        s_.circle.m_radius = radius;
        s_.circle.ComputeAABB(&s_.aabb, Identity(), 0);
    }

    void Polygon(const glm::vec2* points, int count) override {
        if (count < 3 || count > b2_maxPolygonVertices)
            return Refuse("needs 3 to " + std::to_string(b2_maxPolygonVertices) + " points, has " +
                          std::to_string(count));
        b2Vec2 v[b2_maxPolygonVertices];
        for (int i = 0; i < count; ++i) {
            if (!Finite(points[i])) return None();
            v[i] = B(points[i]);
        }
        // Box2D quietly swaps a set it cannot hull for a 2x2 box, so refuse such sets first: weld
        // points the way it does, then ask for three that are not on one line.
        b2Vec2 u[b2_maxPolygonVertices];
        int n = 0;
        const float weld = 0.5f * b2_linearSlop;
        for (int i = 0; i < count; ++i) {
            bool unique = true;
            // Compares squared distances with the points already kept, so of a cluster closer than
            // the weld distance just the first stays.
            for (int j = 0; j < n && unique; ++j) unique = b2DistanceSquared(v[i], u[j]) >= weld * weld;
            if (unique) u[n++] = v[i];
        }
        // The largest cross product over all triples, which is twice the area of the biggest
        // triangle. (0,0), (1,0), (2,0) give 0 and are refused; (0,0), (1,0), (0,1) give 1 and
        // pass. With fewer than three welded points no triple exists, best stays 0 and the same
        // test refuses them.
        float best = 0;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                for (int k = j + 1; k < n; ++k)
                    best = std::max(best, std::abs(b2Cross(u[j] - u[i], u[k] - u[i])));
        if (best < 1e-6f) return Refuse("its points are on one line or closer than " + std::to_string(weld));
        // Set builds the convex hull, so points inside it are dropped and a concave outline is
        // filled in.
        s_.polygon.Set(v, count);
        s_.polygon.m_radius = 0;  // exact outline: no skin
        s_.kind = PhysicsWorld::ShapeKind::Polygon;
        s_.polygon.ComputeAABB(&s_.aabb, Identity(), 0);
    }

    // Stores a capsule in three forms: the thick edge serves overlap and distance tests, while the
    // circle and the rectangle serve ray casts. All three must describe the same capsule.
    void Capsule(glm::vec2 a, glm::vec2 b, float radius) override {
        if (!(radius > 0) || !std::isfinite(radius) || !Finite(a) || !Finite(b)) return None();
        // A core this short has no dependable direction to normalize, so the capsule becomes a
        // circle around its middle.
        if (glm::length(b - a) < b2_linearSlop) return Circle((a + b) * 0.5f, radius);
        s_.kind = PhysicsWorld::ShapeKind::Capsule;
        s_.edge.SetTwoSided(B(a), B(b));
        s_.edge.m_radius = radius;
        s_.circle.m_p = B(a);
        s_.circle.m_radius = radius;
        glm::vec2 d = glm::normalize(b - a);
        // The sideways offset to the long sides. For a = (0,0), b = (4,0) and radius 1 it is
        // (0,1), which gives the corners (0,1), (4,1), (4,-1), (0,-1) and, below, a box from
        // (-1,-1) to (5,1).
        glm::vec2 n = glm::vec2(-d.y, d.x) * radius;
        b2Vec2 r[4] = {B(a + n), B(b + n), B(b - n), B(a - n)};
        s_.polygon.Set(r, 4);
        s_.polygon.m_radius = 0;
        s_.aabb.lowerBound = B(glm::min(a, b) - glm::vec2(radius));
        s_.aabb.upperBound = B(glm::max(a, b) + glm::vec2(radius));
    }

    // An empty shape still needs a valid box, because its collider keeps a proxy in the tree. The
    // box shrinks to the collider's origin, or to (0,0) when that is not finite, so no NaN gets
    // into the tree. ClosestPoint also returns this position for an empty shape.
    void None() override {
        s_.kind = PhysicsWorld::ShapeKind::None;
        b2Vec2 o = Finite(origin_) ? B(origin_) : b2Vec2(0, 0);
        s_.aabb.lowerBound = o;
        s_.aabb.upperBound = o;
    }

    bool called = false;

private:
    void Refuse(const std::string& why) {
        Node* n = c_.node();
        LogError(std::string(c_.TypeName()) + " on '" + (n ? n->Path() : std::string("?")) +
                 "' has no shape: " + why + "; fix its points");
        None();
    }
    PhysicsWorld::WorldShape& s_;
    const Collider2D& c_;
    glm::vec2 origin_;
};

// Distance from a point to the shape's core (its radius not counted), and the nearest core point.
float CoreDistance(const PhysicsWorld::WorldShape& s, glm::vec2 p, b2Vec2& nearest, float& radius) {
    b2DistanceInput in;
    in.proxyA.Set(s.shape(), 0);
    in.proxyB.m_buffer[0] = B(p);
    in.proxyB.m_vertices = in.proxyB.m_buffer;
    in.proxyB.m_count = 1;
    in.proxyB.m_radius = 0;
    in.transformA = Identity();
    in.transformB = Identity();
    in.useRadii = false;
    b2SimplexCache cache;
    // An empty cache makes the solver start afresh; the count must be set before the call because
    // it is read there.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    nearest = out.pointA;
    radius = in.proxyA.m_radius;
    return out.distance;
}

uint32_t Bit(int layer) { return LayerMask::Bit(layer); }

// Calls fn(other) on every active component of node while `valid()` holds; components are looked up
// again for each call, so handlers may add, remove, disable or destroy anything.
template <class Valid>
void Send(Node* node, void (Component::*fn)(Collider2D*), Collider2D* other, Valid&& valid) {
    if (!node) return;
    // Copied before the first call, since a handler may change the node's component list.
    // Components added by a handler are therefore not called in this round.
    std::vector<Ref<Component>> comps;
    comps.reserve(node->components().size());
    for (auto& c : node->components()) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled() || !valid()) continue;
        (c->*fn)(other);
    }
}

}  // namespace

// ---- shapes

const b2Shape* PhysicsWorld::WorldShape::shape() const {
    switch (kind) {
        case ShapeKind::Circle:
            return &circle;
        case ShapeKind::Polygon:
            return &polygon;
        case ShapeKind::Capsule:
            return &edge;
        default:
            return nullptr;
    }
}

// Takes the x axis, y axis and translation from the node's world matrix and drops the z parts. The
// collider type then describes itself to the builder in world space.
void PhysicsWorld::Build(const Collider2D& c, WorldShape& out) {
    Placement2D p;
    if (Node* n = c.node()) {
        const glm::mat4& m = n->worldMatrix();
        p.x = {m[0][0], m[0][1]};
        p.y = {m[1][0], m[1][1]};
        p.t = {m[3][0], m[3][1]};
    }
    Builder b(out, c, p.Apply(c.offset));
    out.kind = ShapeKind::None;
    // Sets a valid empty box first, so a collider that describes nothing still ends up with a
    // usable entry.
    b.None();
    c.BuildShape(p, b);
}

// Empty shapes are ruled out first because they have no Box2D shape to pass. The edge's radius
// counts in the test, so a capsule overlaps with its full thickness.
bool PhysicsWorld::Overlap(const WorldShape& a, const WorldShape& b) {
    if (a.kind == ShapeKind::None || b.kind == ShapeKind::None) return false;
    return b2TestOverlap(a.shape(), 0, b.shape(), 0, Identity(), Identity());
}

bool PhysicsWorld::ContainsPoint(const WorldShape& s, glm::vec2 p) {
    switch (s.kind) {
        case ShapeKind::Circle:
        case ShapeKind::Polygon:
            return s.shape()->TestPoint(Identity(), B(p));
        // Box2D's edge shape never contains a point, so a capsule is tested by the distance to its
        // core against its radius.
        case ShapeKind::Capsule: {
            b2Vec2 nearest;
            float r;
            return CoreDistance(s, p, nearest, r) <= r;
        }
        default:
            return false;
    }
}

glm::vec2 PhysicsWorld::ClosestPoint(const WorldShape& s, glm::vec2 p) {
    if (s.kind == ShapeKind::None) return G(s.aabb.lowerBound);
    b2Vec2 nearest;
    float r;
    float d = CoreDistance(s, p, nearest, r);
    if (d <= r) return p;  // inside (a polygon reports 0 from inside)
    glm::vec2 c = G(nearest);
    // Moves from the core towards p by the radius. For a circle at (0,0) with radius 1 and p =
    // (3,0), d is 3 and the result is (1,0). Here d is greater than r, so the division cannot be
    // by zero. A polygon has radius 0 and gives its nearest point.
    return c + (p - c) * (r / d);
}

// A ray that starts inside the shape reports no hit; RaycastAll handles that case on its own. On a
// miss the fraction and normal are not to be read.
bool PhysicsWorld::RayCast(const WorldShape& s, glm::vec2 p1, glm::vec2 p2, float& fraction,
                           glm::vec2& normal) {
    if (s.kind == ShapeKind::None || ContainsPoint(s, p1)) return false;
    b2RayCastInput in;
    in.p1 = B(p1);
    in.p2 = B(p2);
    in.maxFraction = 1;
    b2RayCastOutput out;
    if (s.kind != ShapeKind::Capsule) {
        if (!s.shape()->RayCast(&out, in, Identity(), 0)) return false;
        fraction = out.fraction;
        normal = G(out.normal);
        return true;
    }
    // A capsule is its two end circles and the rectangle between them; the first crossing wins.
    b2CircleShape ends[2] = {s.circle, s.circle};
    ends[1].m_p = s.edge.m_vertex2;
    const b2Shape* parts[3] = {&ends[0], &ends[1], &s.polygon};
    bool hit = false;
    for (const b2Shape* part : parts) {
        if (part->RayCast(&out, in, Identity(), 0) && (!hit || out.fraction < fraction)) {
            hit = true;
            fraction = out.fraction;
            normal = G(out.normal);
        }
    }
    return hit;
}

// ---- world

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: colliders torn down at exit may still unregister.
    static PhysicsWorld* w = new PhysicsWorld();
    return *w;
}

PhysicsWorld::PhysicsWorld() { ResetSettings(); }

// Existing pairs may break the new masks, so the next Step checks the filter of all colliders
// again.
void PhysicsWorld::ResetSettings() {
    gravity = {0, -9.81f};
    for (auto& m : layerMasks) m = LayerMask::kEverything;
    filterAllDirty_ = true;
}

// The pointer goes into a vector that Register can grow, so it must not be kept across a
// registration.
PhysicsWorld::Entry* PhysicsWorld::EntryOf(const Collider2D* c) {
    return c->slot_ >= 0 ? &entries_[static_cast<size_t>(c->slot_)] : nullptr;
}

Collider2D* PhysicsWorld::Live(ObjectHandle h) const { return static_cast<Collider2D*>(Object::Resolve(h)); }

// Puts the collider into the tree and the arrays and queues it; its pairs are made by the next
// Step, not here. A second call, or one without a node, does nothing.
void PhysicsWorld::Register(Collider2D* c) {
    if (c->slot_ >= 0 || !c->node()) return;
    WorldShape shape;
    Build(*c, shape);
    int id = tree_.CreateProxy(shape.aabb, nullptr);
    // The tree hands out ids from its own pool and reuses freed ones, so the arrays grow only when
    // an id goes past their end.
    if (static_cast<size_t>(id) >= entries_.size()) {
        entries_.resize(static_cast<size_t>(id) + 1);
        shapes_.resize(static_cast<size_t>(id) + 1);
        boxes_.resize(static_cast<size_t>(id) + 1);
    }
    shapes_[id] = shape;
    boxes_[id] = {shape.aabb, true};
    Entry& e = entries_[id];
    e = Entry{};
    e.c = c;
    e.node = c->node();
    e.serial = c->serial();
    e.layer = e.node->layer;
    e.trigger = c->isTrigger;
    e.live = static_cast<int>(scan_.size());
    // Stores the current version and parameter hash, so the next Sync sees no change unless
    // something really moved. The entry's live index was taken from the size before this push and
    // must match it.
    scan_.push_back({c, e.node, e.node->transformVersion(), c->ParamsHash(), id, e.layer, e.trigger});
    c->slot_ = id;
    MarkQuery(e);
    // Also needed so that Step clears the reinserted flag set above, which it does just for
    // colliders in the moved list.
    MarkMoved(e);
}

// Works in two phases: first the pairs, proxy and entry are taken down, then the exits are sent.
// Handlers therefore find the collider already unregistered and the tables consistent.
void PhysicsWorld::Unregister(Collider2D* c, bool sendExits) {
    if (c->slot_ < 0) return;
    struct Exit {
        uint64_t serial;
        ObjectHandle other;
        bool toSelf, toOther;
    };
    std::vector<Exit> exits;
    const int id = c->slot_;
    {
        Entry& e = entries_[id];
        while (!e.pairs.empty()) {
            uint32_t idx = e.pairs.back();
            const Pair& p = pairs_[idx];
            bool selfIsA = p.a == id;
            Collider2D* other = entries_[selfIsA ? p.b : p.a].c;
            bool toSelf = selfIsA ? p.toldA : p.toldB, toOther = selfIsA ? p.toldB : p.toldA;
            if (sendExits && p.told()) exits.push_back({other->serial(), other->handle(), toSelf, toOther});
            // No event is queued, because the exit was recorded in the local list and is sent
            // below.
            RemovePair(idx, false);
        }
        tree_.DestroyProxy(id);
        // Swap removal: the last scan record fills the gap and its entry learns the new index.
        // With five records and index 1 removed, the one from index 4 gets live = 1. This has to
        // come before the entry is reset, since e.live is still read.
        scan_[static_cast<size_t>(e.live)] = scan_.back();
        entries_[scan_[static_cast<size_t>(e.live)].id].live = e.live;
        scan_.pop_back();
        e = Entry{};
        c->slot_ = -1;
    }
    // Handles left in the work lists are checked against slot_ and the entry's flags when used.
    std::sort(exits.begin(), exits.end(), [](const Exit& a, const Exit& b) { return a.serial < b.serial; });
    Ref<Collider2D> self(c);
    for (auto& x : exits) {
        Collider2D* other = Live(x.other);
        // An earlier handler may have destroyed either collider, so both are checked again before
        // each exit.
        if (!other || !self) continue;
        Node* own = c->node();
        // A node being deactivated or destroyed hears nothing itself; the other side always does.
        if (x.toSelf && own && own->activeInHierarchy() && !own->destroyRequested())
            Send(own, &Component::OnTriggerExit2D, other, [] { return true; });
        if (x.toOther) Send(other->node(), &Component::OnTriggerExit2D, c, [] { return true; });
    }
}

void PhysicsWorld::Register(Rigidbody2D* b) {
    if (b->slot_ >= 0) return;
    b->slot_ = static_cast<int>(bodies_.size());
    bodies_.push_back(b);
}

void PhysicsWorld::Unregister(Rigidbody2D* b) {
    if (b->slot_ < 0) return;
    size_t slot = static_cast<size_t>(b->slot_);
    bodies_[slot] = bodies_.back();
    bodies_[slot]->slot_ = static_cast<int>(slot);
    bodies_.pop_back();
    // Must come last: when b is itself the final body, the line that updates the moved body's slot
    // has just written to b.
    b->slot_ = -1;
}

// Refreshes this one collider without a full Sync. Changed has then stored the new state, so a
// later Sync does not rebuild it, but Refresh has marked it moved and the next Step still retests
// its pairs. The pointer goes into a vector and does not outlive its growth.
const PhysicsWorld::WorldShape* PhysicsWorld::Current(Collider2D* c) {
    Entry* e = EntryOf(c);
    if (!e) return nullptr;
    if (Changed(scan_[static_cast<size_t>(e->live)])) Refresh(c->slot_);
    return &shapes_[c->slot_];
}

// Answers for side a: whether a has been told of the contact. While an enter is being delivered,
// the older collider can already be touching the other but not the other way round.
bool PhysicsWorld::IsTouching(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b || a->slot_ < 0 || b->slot_ < 0) return false;
    for (uint32_t idx : entries_[a->slot_].pairs) {
        const Pair& p = pairs_[idx];
        if (p.a == a->slot_ && p.b == b->slot_) return p.toldA;
        if (p.a == b->slot_ && p.b == a->slot_) return p.toldB;
    }
    return false;
}

size_t PhysicsWorld::contactCount() const {
    size_t n = 0;
    // Freed pairs stay in the vector for reuse, so dead slots have to be skipped.
    for (auto& p : pairs_) n += p.alive && p.told();
    return n;
}

// The flag keeps an entry from being queued twice before the next Step, however often it is
// refreshed. MarkQuery works the same way for the search list.
void PhysicsWorld::MarkMoved(Entry& e) {
    if (e.moved) return;
    e.moved = true;
    moved_.push_back(e.c->handle());
}

void PhysicsWorld::MarkQuery(Entry& e) {
    if (e.query) return;
    e.query = true;
    query_.push_back(e.c->handle());
}

// Rebuilds the shape in place and moves its tree box. The old centre is read before Build
// overwrites it; the tree uses the displacement to stretch the fattened box ahead of the movement.
void PhysicsWorld::Refresh(int id) {
    Entry& e = entries_[id];
    WorldShape& shape = shapes_[id];
    b2Vec2 oldCenter = shape.aabb.GetCenter();
    Build(*e.c, shape);
    boxes_[id].tight = shape.aabb;
    // The tree answers false while the fattened box still covers the shape. No new neighbours can
    // come from such a move, so the search is skipped and just the existing pairs are retested.
    if (tree_.MoveProxy(id, shape.aabb, shape.aabb.GetCenter() - oldCenter)) {
        boxes_[id].reinserted = true;
        MarkQuery(e);
    }
    MarkMoved(e);
}

// Stores the new version and hash as it compares, so a second call returns false. A caller that
// gets true must therefore refresh the shape, or the change is lost.
bool PhysicsWorld::Changed(Scan& s) {
    uint64_t v = s.node->transformVersion();
    uint64_t h = s.c->ParamsHash();
    if (v == s.version && h == s.params) return false;
    s.version = v;
    s.params = h;
    return true;
}

// Brings shapes, tree, layers and trigger flags up to date. Pairs and events are left to Step,
// which picks the changes up from the work lists; that lets queries call this at any time between
// steps.
void PhysicsWorld::Sync() {
    size_t stay = 0;
    for (Scan& s : scan_) {
        Collider2D* c = s.c;
        stay += c->sendStay;
        if (Changed(s)) Refresh(s.id);
        // Layer and trigger flag do not affect the geometry, so they are compared apart and lead
        // to a filter check instead of a rebuild.
        if (s.node->layer != s.layer || c->isTrigger != s.trigger) {
            Entry& e = entries_[s.id];
            e.layer = s.layer = s.node->layer;
            e.trigger = s.trigger = c->isTrigger;
            if (!e.filterDirty) {
                e.filterDirty = true;
                filter_.push_back(c->handle());
            }
        }
    }
    stayColliders_ = stay;
}

// Pairs need at least one trigger, two different nodes and the consent of both layers: if layer 2
// allows 5 but 5 does not allow 2, there is no pair. The range check guards the array access and
// the bit shift.
bool PhysicsWorld::CanPair(const Entry& a, const Entry& b) const {
    if (a.c == b.c || a.node == b.node || !(a.trigger || b.trigger)) return false;
    if (a.layer < 0 || a.layer >= 32 || b.layer < 0 || b.layer >= 32) return false;
    return (layerMasks[a.layer] & Bit(b.layer)) && (layerMasks[b.layer] & Bit(a.layer));
}

void PhysicsWorld::QueryNewPairs(int id) {
    const b2AABB fat = tree_.GetFatAABB(id);
    auto cb = [&](int32 other) {
        if (other == id) return true;
        Entry& e = entries_[id];
        Entry& o = entries_[other];
        if (!CanPair(e, o)) return true;
        // The pair may exist already, for instance when both colliders search in the same step. It
        // would be in both lists, so looking through the shorter one is enough.
        const auto& shorter = e.pairs.size() <= o.pairs.size() ? e.pairs : o.pairs;
        for (uint32_t idx : shorter) {
            const Pair& p = pairs_[idx];
            if ((p.a == id && p.b == other) || (p.a == other && p.b == id)) return true;
        }
        AddPair(id, other);
        return true;
    };
    TreeQuery<decltype(cb)> q{cb};
    tree_.Query(&q, fat);
}

void PhysicsWorld::AddPair(int x, int y) {
    uint32_t idx;
    if (!freePairs_.empty()) {
        idx = freePairs_.back();
        freePairs_.pop_back();
    } else {
        idx = static_cast<uint32_t>(pairs_.size());
        pairs_.emplace_back();
    }
    // Side a is the older collider, which fixes who hears an enter or exit first and how events
    // are sorted.
    if (entries_[y].serial < entries_[x].serial) std::swap(x, y);
    Pair& p = pairs_[idx];
    p.a = x;
    p.b = y;
    // A reused slot gets a new generation, so events queued for its former pair no longer match.
    ++p.generation;
    // Marks the pair as tested in this step, so the pass over moved colliders does not test it
    // again.
    p.stamp = stamp_;
    p.alive = true;
    p.touching = false;
    p.toldA = p.toldB = false;
    entries_[x].pairs.push_back(idx);
    entries_[y].pairs.push_back(idx);
    // The cheap test of the tight boxes goes first and spares the exact one when they are apart.
    SetTouching(idx, b2TestOverlap(boxes_[x].tight, boxes_[y].tight) && Overlap(shapes_[x], shapes_[y]));
}

// Unlinks the pair from both sides and frees its slot. With queueExit the exit is queued before
// the told flags are cleared, because the event carries them as a record of who heard the enter.
void PhysicsWorld::RemovePair(uint32_t idx, bool queueExit) {
    Pair& p = pairs_[idx];
    Entry& a = entries_[p.a];
    Entry& b = entries_[p.b];
    if (p.told() && queueExit)
        events_.push_back(
            {a.serial, b.serial, EventKind::Exit, ~0u, 0, a.c->handle(), b.c->handle(), p.toldA, p.toldB});
    Tell(p, true, false);
    Tell(p, false, false);
    for (Entry* e : {&a, &b}) {
        // The index is expected in both lists, as AddPair put it there; the last element takes its
        // place, so the order of the lists is not kept.
        auto it = std::find(e->pairs.begin(), e->pairs.end(), idx);
        *it = e->pairs.back();
        e->pairs.pop_back();
    }
    p.alive = false;
    p.touching = false;
    ++p.generation;
    freePairs_.push_back(idx);
}

// Keeps reportedCount in step with the flags: it changes by one just when a flag really flips, so
// repeating a call does no harm.
void PhysicsWorld::Tell(Pair& p, bool sideA, bool told) {
    bool& flag = sideA ? p.toldA : p.toldB;
    if (flag == told) return;
    flag = told;
    entries_[sideA ? p.a : p.b].reportedCount += told ? 1 : -1;
}

void PhysicsWorld::Retest(uint32_t idx) {
    const Pair& p = pairs_[idx];
    const Box& a = boxes_[p.a];
    const Box& b = boxes_[p.b];
    // Tree boxes can part only after one was reinserted, so for small moves this test is skipped
    // and the pair stays, even if the shapes have separated.
    if ((a.reinserted || b.reinserted) && !b2TestOverlap(tree_.GetFatAABB(p.a), tree_.GetFatAABB(p.b)))
        return RemovePair(idx, true);
    SetTouching(idx, b2TestOverlap(a.tight, b.tight) && Overlap(shapes_[p.a], shapes_[p.b]));
}

void PhysicsWorld::SetTouching(uint32_t idx, bool touching) {
    Pair& p = pairs_[idx];
    if (p.touching == touching) return;
    p.touching = touching;
    // Queues an event just when the geometry differs from what was reported. The told flags stay
    // as they are until Dispatch delivers it.
    if (touching != p.told()) {
        const Entry& a = entries_[p.a];
        const Entry& b = entries_[p.b];
        events_.push_back({a.serial, b.serial, touching ? EventKind::Enter : EventKind::Exit, idx,
                           p.generation, a.c->handle(), b.c->handle(), false, false});
    }
}

void PhysicsWorld::Step(float dt) {
    // Wraps from 4294967295 to 1, leaving 0 as the stamp of a pair slot not yet used.
    if (++stamp_ == 0) ++stamp_;
    // Bodies move before the sync, so contacts are computed for the new positions of this step.
    IntegrateBodies(dt);
    Sync();
    if (filterAllDirty_) {
        filterAllDirty_ = false;
        for (const Scan& s : scan_) {
            Entry& e = entries_[s.id];
            if (!e.filterDirty) {
                e.filterDirty = true;
                filter_.push_back(e.c->handle());
            }
        }
    }
    // Layer or trigger changes: drop pairs that may no longer touch, then look again for new ones.
    for (ObjectHandle h : filter_) {
        Collider2D* c = Live(h);
        Entry* e = c ? EntryOf(c) : nullptr;
        // A collider unregistered and registered again can be in the list twice; the flag lets the
        // first handle do the work and the second one pass.
        if (!e || !e->filterDirty) continue;
        e->filterDirty = false;
        for (size_t i = e->pairs.size(); i-- > 0;) {
            const Pair& p = pairs_[e->pairs[i]];
            if (!CanPair(entries_[p.a], entries_[p.b])) RemovePair(e->pairs[i], true);
        }
        // Queued for the search that follows, which must run after this pass so that it uses the
        // new filter.
        MarkQuery(*e);
    }
    filter_.clear();
    for (size_t i = 0; i < query_.size(); ++i) {
        Collider2D* c = Live(query_[i]);
        Entry* e = c ? EntryOf(c) : nullptr;
        if (!e || !e->query) continue;
        e->query = false;
        QueryNewPairs(c->slot_);
    }
    query_.clear();
    for (ObjectHandle h : moved_) {
        Collider2D* c = Live(h);
        Entry* e = c ? EntryOf(c) : nullptr;
        if (!e || !e->moved) continue;
        e->moved = false;
        // Backwards: a dropped pair is swapped with the last one, which has been seen already.
        for (size_t i = e->pairs.size(); i-- > 0;) {
            if (i >= e->pairs.size()) continue;
            Pair& p = pairs_[e->pairs[i]];
            // A pair of two moved colliders is reached from both sides but needs one test.
            if (p.stamp == stamp_) continue;
            p.stamp = stamp_;
            Retest(e->pairs[i]);
        }
    }
    // Every reinserted collider was marked moved as well.
    for (ObjectHandle h : moved_)
        if (Collider2D* c = Live(h); c && c->slot_ >= 0) boxes_[c->slot_].reinserted = false;
    moved_.clear();
    // Runs once the work lists are empty, so what handlers register or move is queued for the next
    // step and does not disturb the loops above.
    Dispatch();
    SendStay();
}

void PhysicsWorld::Dispatch() {
    if (events_.empty()) return;
    // The queue is moved into a local list, so handlers cannot change the one being walked.
    std::vector<Event> events = std::move(events_);
    events_.clear();
    // Exits before enters, so a walker crossing from one spot into the next ends on the new one.
    std::sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
        if (x.kind != y.kind) return x.kind == EventKind::Exit;
        if (x.serialA != y.serialA) return x.serialA < y.serialA;
        return x.serialB < y.serialB;
    });
    for (const Event& ev : events) {
        Collider2D* a = Live(ev.a);
        Collider2D* b = Live(ev.b);
        if (!a || !b) continue;
        if (ev.pair == ~0u) {  // the pair is gone: tell whoever heard its enter
            if (ev.toA) Send(a->node(), &Component::OnTriggerExit2D, b, [] { return true; });
            if (ev.toB && (a = Live(ev.a)) && (b = Live(ev.b)))
                Send(b->node(), &Component::OnTriggerExit2D, a, [] { return true; });
            continue;
        }
        // Looks the pair up by index each time and compares generations, because a handler may
        // have removed it and the slot may serve another pair.
        auto current = [&] {
            const Pair& p = pairs_[ev.pair];
            return p.alive && p.generation == ev.generation;
        };
        if (!current()) continue;
        Pair* p = &pairs_[ev.pair];
        if (ev.kind == EventKind::Enter) {
            // Skips an enter that is out of date: the shapes have parted again, or the contact was
            // reported already.
            if (!p->touching || p->told()) continue;
            // Each side is marked told before it hears, so a handler that ends the contact sends the exit
            // to exactly the sides that heard the enter, and the rest of the enter stops.
            Tell(*p, true, true);
            Send(a->node(), &Component::OnTriggerEnter2D, b,
                 [&] { return current() && pairs_[ev.pair].toldA; });
            if (!current() || !pairs_[ev.pair].touching || !(a = Live(ev.a)) || !(b = Live(ev.b))) continue;
            Tell(pairs_[ev.pair], false, true);
            Send(b->node(), &Component::OnTriggerEnter2D, a,
                 [&] { return current() && pairs_[ev.pair].toldB; });
        } else {
            if (p->touching || !p->told()) continue;
            // The flags are saved and cleared before sending. If a handler then unregisters one of
            // the colliders, Unregister finds nothing reported and sends no second exit.
            bool toA = p->toldA, toB = p->toldB;
            Tell(*p, true, false);
            Tell(*p, false, false);
            if (toA) Send(a->node(), &Component::OnTriggerExit2D, b, [] { return true; });
            if (toB && (a = Live(ev.a)) && (b = Live(ev.b)))
                Send(b->node(), &Component::OnTriggerExit2D, a, [] { return true; });
        }
    }
}

// Runs after Dispatch, so a contact that has just sent its enter gets its first stay in the same
// step.
void PhysicsWorld::SendStay() {
    if (stayColliders_ == 0) return;
    // Collected as handles first, since a handler may register or remove colliders and so change
    // the scan list. Two colliders that both want stays give two records, one for each direction.
    std::vector<std::pair<ObjectHandle, ObjectHandle>> stays;
    for (const Scan& s : scan_) {
        const int id = s.id;
        const Entry& e = entries_[id];
        if (!e.c->sendStay) continue;
        for (uint32_t idx : e.pairs) {
            const Pair& p = pairs_[idx];
            if (p.a == id ? p.toldA : p.toldB)
                stays.emplace_back(e.c->handle(), entries_[p.a == id ? p.b : p.a].c->handle());
        }
    }
    for (auto& [hs, ho] : stays) {
        Collider2D* self = Live(hs);
        Collider2D* other = Live(ho);
        if (!self || !other) continue;
        Send(self->node(), &Component::OnTriggerStay2D, other, [&] { return IsTouching(self, other); });
    }
}

void PhysicsWorld::IntegrateBodies(float dt) {
    // Also turns away a NaN time step.
    if (!(dt > 0)) return;
    for (Rigidbody2D* b : bodies_) {
        if (b->bodyType == RigidbodyType2D::Static) continue;
        Node* n = b->node();
        // Velocity first, then position (semi-implicit Euler, as Box2D integrates).
        if (b->bodyType == RigidbodyType2D::Dynamic) b->velocity += gravity * b->gravityScale * dt;
        if (b->velocity.x != 0 || b->velocity.y != 0)
            n->SetPosition(n->position() + glm::vec3(b->velocity * dt, 0));
        // Angular velocity is in degrees per second and turns the node about the z axis.
        if (b->angularVelocity != 0)
            n->SetRotation(glm::angleAxis(glm::radians(b->angularVelocity * dt), glm::vec3(0, 0, 1)) *
                           n->rotation());
    }
}

// ---- queries

void PhysicsWorld::RaycastAll(glm::vec2 origin, glm::vec2 dir, float distance, uint32_t mask, unsigned flags,
                              bool firstOnly, std::vector<RaycastHit2D>& out) {
    out.clear();
    float len = glm::length(dir);
    if (!(len > 0) || !Finite(dir) || !Finite(origin) || std::isnan(distance)) return;
    Sync();
    glm::vec2 d = dir / len;
    // The direction has unit length by now, so the distance is in world units. A negative one
    // becomes 0 and leaves just the test at the origin; infinity is cut to the far limit.
    distance = std::clamp(distance, 0.f, kFarRay);
    const bool triggers = flags & kQueryHitTriggers;
    auto passes = [&](int id) {
        const Entry& e = entries_[id];
        return (mask & Bit(e.layer)) && (triggers || !e.trigger) && shapes_[id].kind != ShapeKind::None;
    };
    struct Found {
        RaycastHit2D hit;
        uint64_t serial;
    };
    std::vector<Found> found;
    if (flags & kQueryStartInColliders) {
        b2AABB box{B(origin), B(origin)};
        auto cb = [&](int32 id) {
            const Entry& e = entries_[id];
            if (passes(id) && ContainsPoint(shapes_[id], origin))
                found.push_back({{e.c, origin, -d, 0, 0}, e.serial});
            return true;
        };
        TreeQuery<decltype(cb)> q{cb};
        tree_.Query(&q, box);
    }
    // A hit at fraction 0 cannot be beaten, so a search for the first hit ends here. The tree also
    // needs a ray of non-zero length.
    if (!(firstOnly && !found.empty()) && distance > 0) {
        glm::vec2 p2 = origin + d * distance;
        b2RayCastInput input{B(origin), B(p2), 1};
        auto cb = [&](const b2RayCastInput& in, int32 id) {
            const Entry& e = entries_[id];
            float f;
            glm::vec2 n;
            // RayCast refuses shapes that contain the origin, so a collider found by the first
            // pass is not added twice.
            if (!passes(id) || !RayCast(shapes_[id], origin, p2, f, n)) return in.maxFraction;
            found.push_back({{e.c, origin + (p2 - origin) * f, n, f * distance, f}, e.serial});
            // Shortens the ray to this hit when just the nearest is wanted, so the tree can skip
            // boxes beyond it. For distance 10 and f = 0.25 the hit is at 2.5 and the search goes
            // no further.
            return firstOnly ? f : in.maxFraction;
        };
        TreeRay<decltype(cb)> r{cb};
        tree_.RayCast(&r, input);
    }
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        if (x.hit.fraction != y.hit.fraction) return x.hit.fraction < y.hit.fraction;
        return x.serial < y.serial;
    });
    // Even a search for the first hit can have gathered several, since the tree is not walked in
    // order of distance; after sorting, the nearest leads.
    for (auto& f : found) {
        out.push_back(f.hit);
        if (firstOnly) break;
    }
}

void PhysicsWorld::OverlapPointAll(glm::vec2 p, uint32_t mask, unsigned flags,
                                   std::vector<Collider2D*>& out) {
    out.clear();
    if (!Finite(p)) return;
    Sync();
    const bool triggers = flags & kQueryHitTriggers;
    struct Found {
        float z;
        uint64_t serial;
        Collider2D* c;
    };
    std::vector<Found> found;
    auto cb = [&](int32 id) {
        const Entry& e = entries_[id];
        // Empty shapes need no check of their own, as ContainsPoint is false for them.
        if ((mask & Bit(e.layer)) && (triggers || !e.trigger) && ContainsPoint(shapes_[id], p))
            found.push_back({e.node->worldMatrix()[3][2], e.serial, e.c});
        return true;
    };
    TreeQuery<decltype(cb)> q{cb};
    tree_.Query(&q, b2AABB{B(p), B(p)});
    // Orders by the node's world z, smallest first, and by age where z is equal, so the result
    // does not depend on the layout of the tree.
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        if (x.z != y.z) return x.z < y.z;
        return x.serial < y.serial;
    });
    for (auto& f : found) out.push_back(f.c);
}

}  // namespace tl
