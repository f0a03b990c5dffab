// A descending frame of a fishing run in the fullest sea: the area with the most swimmers, every row of
// its fish table placed (appear forced to 1) at its maxCount, the area's walls and cave, the hook
// sinking at the deepest rod's speed through the fish bands. Measured on one core:
//   BM_DescendingFrame/optimize:{0,1}   update, routines, tweens and physics of one frame, no drawing
//   BM_DrawFrame/optimize:{0,1}         the same frame drawn: the draw list built and rasterised by the
//                                       software renderer at 1920x1080; per frame the renderers drawn and
//                                       culled, the draw calls (those of opaque pictures apart) and the
//                                       fills left after what opaque pictures hide
// The drawing's share is the difference of the two. The goal for the frame without the rasteriser is
// 2 ms (12 % of a 60 Hz frame). The hook's collider is off so the sea stays full while it is measured.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include <SDL.h>

#include "config/ConfigInit.h"
#include "config/IFishConfig.h"
#include "core/AreaManager.h"
#include "core/GameStatus.h"
#include "data/GameData.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SourceTree.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/DarknessRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "fishing/CameraFollow.h"
#include "fishing/FishManager.h"
#include "fishing/FishingLogic.h"
#include "fishing/Hook.h"
#include "localization/LocalInit.h"

namespace {

using namespace tl;

std::string Assets() { return tl::SourceTree::Assets().string(); }

std::optional<std::string> Text(const std::string& path) {
    for (const char* ext : {".csv", ".txt", ""})
        if (Files::Exists(Assets() + "/" + path + ext)) return Files::Read(Assets() + "/" + path + ext);
    return std::nullopt;
}

// Swimmers of an area when every row is placed.
int FullCount(int area) {
    auto text = Text("csv/" + std::to_string(area) + "/FishConfig_" + std::to_string(area));
    int sum = 0;
    std::regex row(R"(^\d+,[^,]*,[^,]*,[^,]*,(?:[^,]*,){8}(\d+),)");
    std::smatch m;
    size_t pos = 0;
    std::string t = *text;
    while (pos < t.size()) {
        size_t end = t.find('\n', pos);
        std::string line = t.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        if (std::regex_search(line, m, row)) sum += std::stoi(m[1]);
        if (end == std::string::npos) break;
        pos = end + 1;
    }
    return sum;
}

struct Sea {
    FishingLogic* run = nullptr;
    FishManager* manager = nullptr;
    int swimmers = 0;
    int area = 0;
};

Sea Build(bool optimize) {
    int area = 0;
    for (int a = 1; a < 4; ++a)
        if (FullCount(a) > FullCount(area)) area = a;
    auto dir = std::filesystem::temp_directory_path() / "tl-bench-fishing";
    std::filesystem::remove_all(dir);
    DataFolder::SetOverride(dir.string());
    ConfigInit::textSource = Text;
    LocalInit::textSource = Text;
    AreaManager::SetCurrentArea(area);
    auto* config = Node::Create("ConfigInit")->AddComponent<ConfigInit>();
    config->LoadNow(area);
    Node::Create("LocalInit")->AddComponent<LocalInit>()->Init(nullptr);
    // Every row lives in this sea.
    std::string fish = *Text("csv/" + std::to_string(area) + "/FishConfig_" + std::to_string(area));
    fish = std::regex_replace(fish, std::regex(R"(^((?:[^,\r\n]*,){15})[^,\r\n]*)", std::regex::multiline),
                              "$011");
    config->ParseTable("FishConfig", fish);
    auto& data = GameData::Single();
    data.LoadDataUnion("");
    data.LoadDataMap("");
    data.SetRodLevel(config->MaxRodLevel());
    data.SetBait(1000000);

    auto* status = Node::Create("Status")->AddComponent<GameStatus>();
    Node* camNode = Node::Create("Main Camera");
    camNode->tag = "MainCamera";
    auto* camera = camNode->AddComponent<Camera>();
    auto* follow = camNode->AddComponent<CameraFollow>();
    follow->targetCamera = camera;
    follow->zPoint = -10;
    follow->left = -10.8f;
    follow->right = 10.8f;
    auto* deep = Node::Create("DeepLight", camNode)->AddComponent<DarknessRenderer>();
    if (Node* tmpl = AssetStore::LoadTemplate(AreaManager::AreaScenePath(area))) Instantiate(tmpl);
    Node* fishing = Node::Create("Fishing");
    fishing->SetActive(false);
    Node* hookPoint = Node::Create("HookPoint", fishing);
    hookPoint->SetPosition({-5.6f, 0, 0});
    Node* camPos = Node::Create("PlayerCameraPos", fishing);
    Node* parent = Node::Create("FishParent", fishing);
    auto* run = fishing->AddComponent<FishingLogic>();
    run->hookPoint = hookPoint;
    run->playerCameraPos = camPos;
    run->cameraFollow = follow;
    run->cameraWord = camera;
    run->deepLight = deep;
    auto* manager = fishing->AddComponent<FishManager>();
    manager->fishParent = parent;
    fishing->SetActive(true);
    World::Step(1.f / 60);
    for (int i = 0; i < 200 && !manager->ready; ++i) World::Step(1.f / 60);
    status->optimize = optimize;
    run->StartFishing();
    if (run->hook) run->hook->ShowCollider(false);
    World::Step(1.f / 60);
    return {run, manager, static_cast<int>(manager->Swimmers().size()), area};
}

// Keeps the hook in the fish bands: back to 60 m, line rewound, every 20 s of descent.
void KeepSinking(Sea& sea, int& frame) {
    if (++frame % 1200 != 0 || !sea.run->hook) return;
    sea.run->hook->node()->SetLocalPosition({0, -0.7f * 60, 0});
    sea.run->hook->node()->SetLocalEulerAngles({0, 0, 0});
    sea.run->lineLength = 0;
}

void Finish(benchmark::State& state, const Sea& sea) {
    state.counters["swimmers"] = sea.swimmers;
    state.counters["area"] = sea.area;
    World::Shutdown();
    GameData::Single() = GameData{};
    ConfigInit::textSource = nullptr;
    LocalInit::textSource = nullptr;
}

// A descending run frame by frame; with `drawOnDemand` off every frame is drawn, changed or not.
void RunDescent(benchmark::State& state, bool drawOnDemand) {
    AssetStore::SetRoot(Assets());
    Graphics::OpenHeadless(1920);
    Graphics::SetDrawOnDemand(drawOnDemand);
    Sea sea = Build(state.range(0) != 0);
    int frame = 0;
    double drawn = 0, culled = 0, calls = 0, opaque = 0, fills = 0;
    for (auto _ : state) {
        World::Step(1.f / 60);
        KeepSinking(sea, frame);
        drawn += double(Graphics::renderersDrawn());
        culled += double(Graphics::renderersCulled());
        calls += double(Graphics::drawCalls());
        opaque += double(DrawList::Single().opaqueCalls());
        fills += double(Graphics::fills());
    }
    if (!drawOnDemand) {
        // Renderers per frame the cameras drew, and left out as wholly outside their view.
        state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
        state.counters["culled"] = benchmark::Counter(culled, benchmark::Counter::kAvgIterations);
        state.counters["calls"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
        state.counters["opaque calls"] = benchmark::Counter(opaque, benchmark::Counter::kAvgIterations);
        state.counters["fills"] = benchmark::Counter(fills, benchmark::Counter::kAvgIterations);
    }
    Finish(state, sea);
    Graphics::Close();
}

void BM_DescendingFrame(benchmark::State& state) { RunDescent(state, true); }
BENCHMARK(BM_DescendingFrame)->ArgName("optimize")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DrawFrame(benchmark::State& state) { RunDescent(state, false); }
BENCHMARK(BM_DrawFrame)->ArgName("optimize")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
