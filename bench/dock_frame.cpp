// The dock as the player first sees it, headless on the software renderer: BM_DockFrameDrawn draws the
// whole frame each time (what a window pays while anything moves), BM_DockFrameStill runs whole frames
// of a returning player's dock held still (--still: no guide, no ambient motion; update, recording and
// hashing the picture, nothing rasterised, framesDrawn counts what was), BM_GalleryDrawn the gallery
// scene drawn each time.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/AreaManager.h"
#include "data/GameData.h"
#include "data/SaveTool.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SourceTree.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/AmbientMotion.h"
#include "engine/render/Graphics.h"
#include "screens/MainView.h"

namespace {

using namespace tl;

const std::filesystem::path kDir = std::filesystem::temp_directory_path() / "tl-bench-dock";

// returning: a player past the first-play guide (its pulsing hand would draw every frame).
void OpenDock(bool returning = false) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AssetStore::SetRoot(tl::SourceTree::Assets().string());
    SceneManager::LoadBuildListFromAssets();
    Graphics::OpenHeadless(1920);
    std::filesystem::remove_all(kDir);
    DataFolder::SetOverride(kDir.string());
    if (returning) {
        std::filesystem::create_directories(kDir);
        SaveTool::Pack((tl::SourceTree::Root() / "tests/fixtures/saves/past_guide_game.json").string(),
                       (kDir / "gamedata_local.dt").string(), std::cerr);
    }
    Preferences::Single().Reload();
    GameData::Single() = GameData{};
    AreaManager::SetCurrentArea(0);
    Time::Reset();
    // The same customers and fish every run.
    Random::Seed(7);
    SceneManager::LoadSceneNow("Start");
    for (int n = 0; n < 600 && !(MainView::Instance && MainView::Instance->started()); ++n)
        World::RunFrames(1);
    World::RunFrames(120);  // the entry tweens settle
}

void CloseAll() {
    World::Shutdown();
    Graphics::Close();
    std::filesystem::remove_all(kDir);
}

void BM_DockFrameDrawn(benchmark::State& state) {
    OpenDock();
    for (auto _ : state) {
        Graphics::RequestRedraw();
        Graphics::RenderFrame();
    }
    state.counters["drawCalls"] = double(Graphics::drawCalls());
    state.counters["rectQuads"] = double(Graphics::rectQuads());
    CloseAll();
}
BENCHMARK(BM_DockFrameDrawn)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_DockFrameStill(benchmark::State& state) {
    AmbientMotion::holdStill = true;
    OpenDock(true);
    uint64_t drawn = Graphics::framesRendered();
    for (auto _ : state) World::RunFrames(1);
    state.counters["framesDrawn"] = double(Graphics::framesRendered() - drawn);
    CloseAll();
    AmbientMotion::holdStill = false;
}
// A fixed stretch of game time: the fish population below the dock goes on swimming, and over many
// minutes a swimmer comes up into view.
BENCHMARK(BM_DockFrameStill)->Unit(benchmark::kMicrosecond)->Iterations(3600);

void BM_GalleryDrawn(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    AssetStore::SetRoot(tl::SourceTree::Assets().string());
    Physics2D::RegisterComponents();
    Graphics::OpenHeadless(1920);
    SceneManager::LoadSceneNow("Gallery");
    World::RunFrames(45);
    for (auto _ : state) {
        Graphics::RequestRedraw();
        Graphics::RenderFrame();
    }
    CloseAll();
}
BENCHMARK(BM_GalleryDrawn)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
