// A frame of 5,000 nodes whose components move them, against the same movement in a plain loop.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

// Times one position update done three ways: by components that World::Step updates, over a
// contiguous array, and by virtual calls on separately allocated objects. All three move by (1,
// 0.5, 0) times 1/60 s and report items per second for the same count, so their rates compare
// directly. Only the engine case uses global state: it fills the world before timing and shuts it
// down afterwards.
class Mover : public tl::Component {
    TL_COMPONENT_TYPE(Mover)
public:
    glm::vec3 velocity{1, 0.5f, 0};
    void Update() override {
        node()->SetLocalPosition(node()->localPosition() + velocity * tl::Time::deltaTime());
    }
};

void BM_EngineFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) tl::Node::Create("n")->AddComponent<Mover>();
    tl::World::Step(1.f / 60);  // Start
    for (auto _ : state) tl::World::Step(1.f / 60);
    state.SetItemsProcessed(state.iterations() * n);
    tl::World::Shutdown();
}

struct Plain {
    glm::vec3 position{0};
    glm::vec3 velocity{1, 0.5f, 0};
};

void BM_PlainLoop(benchmark::State& state) {
    std::vector<Plain> v(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        const float dt = 1.f / 60;
        for (auto& p : v) p.position += p.velocity * dt;
        // Nothing reads the positions afterwards, so without this pair of calls the compiler could
        // drop the writes being timed.
        benchmark::DoNotOptimize(v.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor of any one-object-per-entity design: a virtual call per object on the heap.
struct Mobile {
    // The vector deletes each Drifter through a Mobile pointer, which needs a virtual destructor.
    virtual ~Mobile() = default;
    virtual void Tick(float dt) = 0;
};
struct Drifter final : Mobile {
    glm::vec3 position{0}, velocity{1, 0.5f, 0};
    void Tick(float dt) override { position += velocity * dt; }
};

void BM_VirtualObjects(benchmark::State& state) {
    std::vector<std::unique_ptr<Mobile>> v;
    for (int i = 0; i < state.range(0); ++i) v.push_back(std::make_unique<Drifter>());
    for (auto _ : state) {
        for (auto& m : v) m->Tick(1.f / 60);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(5000);
BENCHMARK(BM_PlainLoop)->Arg(5000);
BENCHMARK(BM_VirtualObjects)->Arg(5000);
BENCHMARK_MAIN();
