// libFuzzer target: prefab and scene files, through the loader, a copy of the tree and a dump. The
// first byte chooses whether the loaded tree is also woken in the world for two frames (its
// components' Awake, OnEnable, Start and Update run on whatever fields the file gave them).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    tl::fuzz::QuietLog();
    tl::fuzz::PrivateDataFolder("prefab");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool wake = data[0] & 1;
    std::string_view json(reinterpret_cast<const char*>(data) + 1, size - 1);
    tl::PrefabErrors errors;
    if (auto root = tl::LoadPrefabTree(json, "fuzz.json", errors)) {
        auto copy = tl::CloneTree(root.get());
        (void)tl::DumpTree(copy.get(), true);
        if (wake && errors.empty()) {
            tl::World::Awaken(tl::SceneManager::ActiveRoot()->AttachChild(std::move(root)));
            tl::World::RunFrames(2);
        }
    }
    errors.clear();
    auto roots = tl::LoadSceneTree(json, "fuzz.json", errors);
    for (auto& r : roots) (void)tl::DumpTree(r.get(), true);
    tl::World::Shutdown();
    return 0;
}
