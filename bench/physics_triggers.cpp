// Trigger contacts per physics step: a field of static triggers with moving ones crossing it, against a
// Box2D world stepping the same shapes as sensors (static sensor bodies, dynamic bodies with gravity
// scale 0) in the same process. Arguments: static count, moving count.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Steps one layout of static boxes and moving circles through the engine's physics and through
// Box2D, counting enter and exit events. MakeLayout gives both sides equal positions and
// velocities, and Bounce turns movers back before each timed step, reaching either engine through
// the callables passed to it. Each benchmark first runs one untimed step and then zeroes its event
// count, so the overlaps present at the start are not reported.
constexpr float kSpacing = 0.5f;  // static triggers on a grid, 0.3 wide, not touching each other
constexpr float kBox = 0.3f;
// The gap between boxes is 0.5 - 0.3 = 0.2, and the middle of four boxes lies about 0.14 from
// their corners. A circle of 0.2 therefore touches at least one box anywhere in the filled grid.
constexpr float kRadius = 0.2f;
constexpr float kStep = 1.f / 60;

struct Layout {
    std::vector<glm::vec2> statics, movers, velocities;
    float side = 0;
};

Layout MakeLayout(int statics, int movers) {
    Layout l;
    // Rounding up makes the square grid large enough: 2000 statics give 45 columns and a side of
    // 22.5, with the last row partly filled.
    int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(statics))));
    l.side = cols * kSpacing;
    // Fills row by row: with 45 columns, i = 47 is column 2, row 1, placed at (1.0, 0.5).
    for (int i = 0; i < statics; ++i) l.statics.push_back({(i % cols) * kSpacing, (i / cols) * kSpacing});
    // The fixed seed makes both benchmarks draw the same movers for the same arguments.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(0, l.side), speed(1, 3), angle(0, 6.2831853f);
    for (int i = 0; i < movers; ++i) {
        l.movers.push_back({pos(rng), pos(rng)});
        float s = speed(rng), a = angle(rng);
        // At a speed of at most 3, a mover travels no more than 0.05 per step, a quarter of its
        // radius.
        l.velocities.push_back({s * std::cos(a), s * std::sin(a)});
    }
    return l;
}

// Keeps a mover inside the field by turning it back at the edges.
template <class GetPos, class GetVel, class SetVel>
void Bounce(size_t n, float side, GetPos pos, GetVel vel, SetVel set) {
    for (size_t i = 0; i < n; ++i) {
        glm::vec2 p = pos(i), v = vel(i);
        bool flip = false;
        // Turns only a mover that is outside and still heading outward. With side 22.5, x = 22.52
        // and v.x = 2 become v.x = -2; if it is still outside on the next step, it is left alone
        // instead of being turned outward again.
        if ((p.x < 0 && v.x < 0) || (p.x > side && v.x > 0)) v.x = -v.x, flip = true;
        if ((p.y < 0 && v.y < 0) || (p.y > side && v.y > 0)) v.y = -v.y, flip = true;
        if (flip) set(i, v);
    }
}

class Counter : public tl::Component {
    TL_COMPONENT_TYPE(Counter)
public:
    // Shared by the components of all movers and kept between benchmark runs, so each run must
    // reset it before timing.
    static inline long long events = 0;
    void OnTriggerEnter2D(tl::Collider2D*) override { ++events; }
    void OnTriggerExit2D(tl::Collider2D*) override { ++events; }
};

void BM_TidelornTriggers(benchmark::State& state) {
    Layout l = MakeLayout(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto p : l.statics) {
        tl::Node* n = tl::Node::Create("s");
        n->SetLocalPosition({p, 0});
        auto* b = n->AddComponent<tl::BoxCollider2D>();
        b->size = {kBox, kBox};
        b->isTrigger = true;
    }
    std::vector<tl::Rigidbody2D*> bodies;
    for (size_t i = 0; i < l.movers.size(); ++i) {
        tl::Node* n = tl::Node::Create("m");
        n->SetLocalPosition({l.movers[i], 0});
        auto* c = n->AddComponent<tl::CircleCollider2D>();
        c->radius = kRadius;
        c->isTrigger = true;
        n->AddComponent<Counter>();
        auto* rb = n->AddComponent<tl::Rigidbody2D>();
        // Keeps movers on straight lines between bounces, as the Box2D bodies are.
        rb->gravityScale = 0;
        rb->velocity = l.velocities[i];
        bodies.push_back(rb);
    }
    tl::Physics2D::Simulate(kStep);
    Counter::events = 0;
    for (auto _ : state) {
        Bounce(
            bodies.size(), l.side, [&](size_t i) { return glm::vec2(bodies[i]->node()->position()); },
            [&](size_t i) { return bodies[i]->velocity; },
            [&](size_t i, glm::vec2 v) { bodies[i]->velocity = v; });
        tl::Physics2D::Simulate(kStep);
    }
    // The qualified benchmark::Counter is needed because plain Counter names the component above.
    state.counters["events/step"] =
        benchmark::Counter(static_cast<double>(Counter::events) / state.iterations());
    state.counters["colliders"] = static_cast<double>(l.statics.size() + l.movers.size());
    // Empties the world so the next argument pair does not step this run's colliders as well.
    tl::World::Shutdown();
}

class Listener : public b2ContactListener {
public:
    long long events = 0;
    void BeginContact(b2Contact*) override { ++events; }
    void EndContact(b2Contact*) override { ++events; }
};

void BM_Box2DWorldSensors(benchmark::State& state) {
    Layout l = MakeLayout(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    b2World world(b2Vec2(0, -9.81f));
    Listener listener;
    world.SetContactListener(&listener);
    b2PolygonShape box;
    // SetAsBox takes half extents, so 0.15 gives the same 0.3 box as the engine's full size.
    box.SetAsBox(kBox / 2, kBox / 2);
    for (auto p : l.statics) {
        b2BodyDef def;
        def.position.Set(p.x, p.y);
        b2FixtureDef fd;
        // CreateFixture clones the shape, so one box can serve every static body.
        fd.shape = &box;
        fd.isSensor = true;
        world.CreateBody(&def)->CreateFixture(&fd);
    }
    b2CircleShape circle;
    circle.m_radius = kRadius;
    std::vector<b2Body*> bodies;
    for (size_t i = 0; i < l.movers.size(); ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.gravityScale = 0;
        def.position.Set(l.movers[i].x, l.movers[i].y);
        def.linearVelocity.Set(l.velocities[i].x, l.velocities[i].y);
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.isSensor = true;
        fd.density = 1;
        bodies.push_back(world.CreateBody(&def));
        bodies.back()->CreateFixture(&fd);
    }
    // Sensors get no collision response, so the 8 velocity and 3 position iterations do not
    // deflect the movers.
    world.Step(kStep, 8, 3);
    listener.events = 0;
    for (auto _ : state) {
        Bounce(
            bodies.size(), l.side,
            [&](size_t i) { return glm::vec2(bodies[i]->GetPosition().x, bodies[i]->GetPosition().y); },
            [&](size_t i) {
                return glm::vec2(bodies[i]->GetLinearVelocity().x, bodies[i]->GetLinearVelocity().y);
            },
            [&](size_t i, glm::vec2 v) { bodies[i]->SetLinearVelocity(b2Vec2(v.x, v.y)); });
        world.Step(kStep, 8, 3);
    }
    state.counters["events/step"] =
        benchmark::Counter(static_cast<double>(listener.events) / state.iterations());
    state.counters["colliders"] = static_cast<double>(l.statics.size() + l.movers.size());
}

// The measured case first, then the scaling series (a fortieth of the colliders moving), then still
// fields alone: the floor of a step, checking every collider for a change of placement or shape.
void Args(benchmark::internal::Benchmark* b) {
    b->Args({2000, 50});
    // Subtracting the movers keeps the total at n despite integer division: 500 gives 488 statics
    // and 12 movers.
    for (int n : {500, 1000, 2000, 4000, 8000}) b->Args({n - n / 40, n / 40});
    for (int n : {500, 8000}) b->Args({n, 0});
    b->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_TidelornTriggers)->Apply(Args);
BENCHMARK(BM_Box2DWorldSensors)->Apply(Args);
BENCHMARK_MAIN();
