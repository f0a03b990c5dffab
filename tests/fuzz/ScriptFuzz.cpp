// libFuzzer target: script files for the headless driver, played against the running game (start
// scene loaded once; state carries over between inputs as it would over a long script). Lines that
// would write files (screenshot) are dropped, and so are lines naming a count or duration between 64
// and 2^31, which are valid and merely slow; larger numbers stay, as the driver must refuse them.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/script/ScriptCommands.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Graphics.h"
#include "fuzz/FuzzSupport.h"

static std::string scriptPath;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    tl::fuzz::QuietLog();
    std::string folder = tl::fuzz::PrivateDataFolder("script");
    scriptPath = folder + "/input.txt";
    if (!tl::SceneManager::LoadBuildListFromAssets() || tl::SceneManager::BuildList().empty() ||
        !tl::Graphics::OpenHeadless())
        std::abort();
    tl::Graphics::SetDrawOnDemand(true);
    if (!tl::SceneManager::LoadSceneNow(tl::SceneManager::BuildList()[0])) std::abort();
    // Past the loading screen, as a play script starts.
    const std::string start = tl::SceneManager::ActiveScene().name;
    for (int i = 0; i < 1200 && tl::SceneManager::ActiveScene().name == start; ++i)
        tl::app::script::Frames(1);
    // The game stays up to the end of the process: statics made during the run would be destroyed
    // before the scenes that use them, so the process ends without running destructors.
    std::atexit([] {
        tl::fuzz::RemovePrivateDataFolder();
        std::fflush(nullptr);
        std::_Exit(0);
    });
    return 0;
}

static bool Slow(const std::vector<std::string>& words) {
    if (!words.empty() && words[0] == "screenshot") return true;
    for (const auto& w : words) {
        double n;
        if (tl::app::script::Number(w, n) && std::fabs(n) > 64 && std::fabs(n) < 2147483648.0) return true;
    }
    return false;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ofstream out(scriptPath, std::ios::binary | std::ios::trunc);
    std::string line;
    while (std::getline(in, line)) {
        std::string error;
        if (!Slow(tl::app::SplitScriptLine(line, error))) out << line << '\n';
    }
    out.close();
    (void)tl::app::RunScript(scriptPath);
    return 0;
}
