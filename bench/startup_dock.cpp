// From the start scene to the first frame of the dock, headless on the virtual clock: the language and
// area tables, the local login with both saves, the entry wait and the game scene with its screens.
// Each run starts cold (no templates, pictures or tables cached, no save). The counter "frames" is the
// number of frames until the main screen started (virtual time = frames / 60); the time includes
// drawing that first dock frame once.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL.h>
#include "core/AreaManager.h"
#include "data/GameData.h"
#include "engine/core/AssetStore.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SourceTree.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/render/Graphics.h"
#include "frame/ResourceManager.h"
#include "screens/MainView.h"

namespace {

using namespace tl;

void BM_StartToDock(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "tl-bench-startup";
    AssetStore::SetRoot(tl::SourceTree::Assets().string());
    SceneManager::LoadBuildListFromAssets();
    Graphics::OpenHeadless(1920);
    // As the headless host does: frames are drawn when a picture is asked for; the dock's first frame is.
    Graphics::SetDrawOnDemand(true);
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        World::Shutdown();
        AssetStore::ClearTemplates();
        ResourceManager::Single().Dispose();
        std::filesystem::remove_all(dir);
        DataFolder::SetOverride(dir.string());
        Preferences::Single().Reload();
        GameData::Single() = GameData{};
        AreaManager::SetCurrentArea(0);
        Time::Reset();
        state.ResumeTiming();
        SceneManager::LoadSceneNow("Start");
        int n = 0;
        while (!(MainView::Instance && MainView::Instance->started()) && n < 600) {
            World::RunFrames(1);
            ++n;
        }
        SDL_FreeSurface(Graphics::CaptureFrame());
        frames = n;
    }
    state.counters["frames"] = static_cast<double>(frames);
    World::Shutdown();
    Graphics::Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartToDock)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
