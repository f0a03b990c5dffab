// Script commands for runs that download from a content server: the network works in real time while
// the headless clock does not wait for it, so these wait in wall time.
//   wait text NODEPATH "PART" [SECONDS]   run frames until the node's text contains PART (the loading
//                                          text during a download), at most SECONDS (default 10)
//   wait scene NAME [SECONDS]             run frames until NAME is the active scene
#include <chrono>
#include <functional>
#include <thread>

#include "app/script/ScriptCommands.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/render/NodeQuery.h"

namespace tl::app {
namespace {

// True once `done` holds; false after `limit` seconds of wall time.
bool FramesUntil(const std::function<bool()>& done, double limit) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        script::Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool Limit(const std::vector<std::string>& a, size_t at, double& limit) {
    limit = 10;
    return a.size() <= at || script::Seconds(a[at], limit);
}

std::string WaitText(const std::vector<std::string>& a) {
    double limit = 0;
    if (a.size() < 2 || a.size() > 3 || !Limit(a, 2, limit))
        return "usage: wait text NODEPATH \"PART\" [SECONDS]" + script::kSecondsRange;
    std::string last;
    auto shows = [&] {
        Node* n = script::FindNode(a[0]);
        auto t = n ? NodeQuery::Text(n) : std::nullopt;
        if (t) last = *t;
        return t && t->find(a[1]) != std::string::npos;
    };
    if (FramesUntil(shows, limit)) return "";
    return a[0] + " did not show \"" + a[1] + "\" (last \"" + last + "\")";
}

std::string WaitScene(const std::vector<std::string>& a) {
    double limit = 0;
    if (a.empty() || a.size() > 2 || !Limit(a, 1, limit))
        return "usage: wait scene NAME [SECONDS]" + script::kSecondsRange;
    if (FramesUntil([&] { return SceneManager::ActiveScene().name == a[0]; }, limit)) return "";
    return "scene " + a[0] + " did not open, the active scene is " + SceneManager::ActiveScene().name;
}

const ScriptCommand kWaitText("wait text", "wait text NODEPATH \"PART\" [SECONDS]", WaitText);
const ScriptCommand kWaitScene("wait scene", "wait scene NAME [SECONDS]", WaitScene);

}  // namespace
}  // namespace tl::app
