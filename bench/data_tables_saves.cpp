// Loading the fourteen tables of a sea area, and writing the encrypted area save with a full bag.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "config/ConfigInit.h"
#include "data/GameData.h"
#include "data/ServerAsk.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "frame/ResourceManager.h"

namespace {

tl::ConfigInit* Config() {
    static tl::ConfigInit* c = tl::Node::Create("ConfigInit")->AddComponent<tl::ConfigInit>();
    return c;
}

// Parsing only: the texts come from the resource cache after the first round.
void BM_LoadAreaTables(benchmark::State& state) {
    tl::SetLogLevel("error");
    for (auto _ : state) Config()->LoadNow(static_cast<int>(state.range(0)));
}

// Reading the files as well as parsing them.
void BM_LoadAreaTablesCold(benchmark::State& state) {
    tl::SetLogLevel("error");
    for (auto _ : state) {
        tl::ResourceManager::Single().Dispose();
        Config()->LoadNow(static_cast<int>(state.range(0)));
    }
}

void BM_SaveAreaRecord(benchmark::State& state) {
    tl::SetLogLevel("error");
    auto dir = std::filesystem::temp_directory_path() / "tidelorn-bench-data";
    std::filesystem::create_directories(dir);
    tl::DataFolder::SetOverride(dir.string());
    Config()->LoadNow(0);
    tl::ServerAsk::Single().SetOpenId("local");
    auto& gd = tl::GameData::Single();
    gd.LoadDataUnion("");
    gd.LoadDataMap("");
    int firstFish = Config()->FishConfigs().empty() ? 1 : Config()->FishConfigs().begin()->first;
    for (int i = 0; i < state.range(0); ++i) {
        gd.AddFish(firstFish, false);
        gd.AddMeat(firstFish, 10 + i);
    }
    for (auto _ : state) gd.SaveData();
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_LoadAreaTables)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAreaTablesCold)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveAreaRecord)->Arg(10)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
