#include "app/Host.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/DesktopAdActivity.h"

namespace tl::app {

void ApplyHostOptions(const CommonOptions&) {}

int RunHost(const HostOptions& o) {
    if (!o.ads.empty() && !DesktopAdActivity::SetMode(o.ads)) {
        std::fprintf(stderr, "tidelorn: --ads '%s' is not complete, close, instant or watch\n", o.ads.c_str());
        return 2;
    }
    if (!SceneManager::LoadBuildListFromAssets() || SceneManager::BuildList().empty()) {
        std::fprintf(stderr, "tidelorn: no scene list (assets/scenes/build.json) in the resource store\n");
        return 1;
    }
    std::string first = o.scene.empty() ? SceneManager::BuildList()[0] : o.scene;
    if (!SceneManager::LoadSceneNow(first)) return 1;
    int frames = o.frames < 0 ? 1 : o.frames;
    World::RunFrames(frames);
    World::Shutdown();
    return 0;
}

}  // namespace tl::app
