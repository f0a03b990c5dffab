// Scraping: the largest scrape model (an Abyssal Trench barreleye, about 360 tiles) on the real station, with
// the knife crossing it every frame (contacts, wear, pops, breaks, flakes from the pool), against the
// same station with the knife resting beside the fish, in the same process. Headless without a
// renderer: the time is the frame's logic, tweens and physics. Counters: the grid's tile count and the
// stroke frame's cost per tile. Goal: a stroke frame under 1 ms on one core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "config/ConfigInit.h"
#include "core/AreaManager.h"
#include "data/GameData.h"
#include "data/ServerAsk.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Node.h"
#include "engine/core/Prefab.h"
#include "engine/core/SourceTree.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/physics/LayerMask.h"
#include "frame/PoolManager.h"
#include "localization/LocalInit.h"
#include "scrape/KnifeMove.h"
#include "scrape/ScrapeView.h"

namespace {

using namespace tl;

constexpr int kArea = 3, kFish = 4006;
constexpr float kStep = 1.f / 60;

struct Station {
    ScrapeView* view = nullptr;

    Station() {
        auto dir = std::filesystem::temp_directory_path() / "tl-bench-scrape";
        std::filesystem::remove_all(dir);
        DataFolder::SetOverride(dir.string());
        Preferences::Single().Reload();
        AssetStore::SetRoot(tl::SourceTree::Assets().string());
        World::Shutdown();
        Time::Reset();
        GameData::Single() = GameData{};
        AreaManager::SetCurrentArea(kArea);
        ServerAsk::Single().SetOpenId("local");
        Node::Create("ConfigInit")->AddComponent<ConfigInit>()->LoadNow(kArea);
        Node::Create("LocalInit")->AddComponent<LocalInit>()->Init(nullptr);
        GameData::Single().LoadDataUnion("");
        GameData::Single().LoadDataMap("");
        LayerMask::DefineGameLayers();
        Instantiate(AssetStore::LoadTemplate("prefab/ui/Tips"));
        Node::Create("Pool")->AddComponent<PoolManager>();
        view = Instantiate(AssetStore::LoadTemplate("prefab/ui/ScrapeView"))->GetComponent<ScrapeView>();
        World::RunFrames(1, kStep);
    }
    ~Station() { World::Shutdown(); }

    // A fresh model of the fish, armed.
    void Reopen() {
        view->Hide();
        GameData::Single().ClearFish();
        GameData::Single().AddFish(kFish, false);
        Input::QueuePointerMove({100, 900});
        view->Show();
        World::RunFrames(90, kStep);
        // A knife that takes a tile in one pass but is slower than the stroke: 2 in 5 tiles break.
        int durability = 0;
        view->TileDurability(durability);
        view->knifeMove->config.damage = durability;
        view->knifeMove->config.speed = 2000;
    }
    bool WornOut() const { return view->scrapedCount + view->brokenCount > view->tileCount * 3 / 4; }
};

// Rows across the fish, left to right, 40 px per frame (2400 px/s): fast enough to break sometimes.
// The knife cuts only while held, so every row is a press, a drag and a release.
struct Pointer {
    float x = 300, y = 300;
    void Press() {
        Input::QueuePointerButton(0, false, {x, y});
        Input::QueuePointerMove({x, y});
        Input::QueuePointerButton(0, true, {x, y});
    }
    void Next() {
        x += 40;
        if (x > 1620) {
            x = 300;
            y = y >= 800 ? 300 : y + 36;
            Press();
        }
        Input::QueuePointerMove({x, y});
    }
};

void BM_ScrapeStroke(benchmark::State& state) {
    Station s;
    s.Reopen();
    Pointer p;
    p.Press();
    int tiles = s.view->tileCount;
    long long worked = 0;
    for (auto _ : state) {
        if (s.WornOut()) {
            state.PauseTiming();
            worked += s.view->scrapedCount + s.view->brokenCount;
            s.Reopen();
            p.Press();  // closing the station let go of the knife
            state.ResumeTiming();
        }
        p.Next();
        World::RunFrames(1, kStep);
    }
    worked += s.view->scrapedCount + s.view->brokenCount;
    state.counters["tiles"] = tiles;
    // Tiles that came off or broke per stroke frame: the stroke really works the grid.
    state.counters["workedPerFrame"] = static_cast<double>(worked) / static_cast<double>(state.iterations());
    state.counters["perTile"] = benchmark::Counter(static_cast<double>(state.iterations()) * tiles,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Baseline: the same station and model, the knife resting off the fish.
void BM_ScrapeResting(benchmark::State& state) {
    Station s;
    s.Reopen();
    for (auto _ : state) {
        Input::QueuePointerMove({100, 900});
        World::RunFrames(1, kStep);
    }
    state.counters["tiles"] = s.view->tileCount;
}

BENCHMARK(BM_ScrapeResting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrapeStroke)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
