// Script commands for runs that download from a content server: the network works in real time while
// the headless clock does not wait for it, so these wait in wall time.
//   wait text NODEPATH "PART" [SECONDS]   run frames until the node's text contains PART (the loading
//                                          text during a download), at most SECONDS (default 10)
//   wait scene NAME [SECONDS]             run frames until NAME is the active scene
#include <functional>
#include <memory>

#include "app/script/ScriptCommands.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/render/NodeQuery.h"

namespace tl::app {
namespace {

// Passes once `done` holds, at once when it already does; fails with `failure()` after `limit` seconds
// of wall time.
std::string FramesUntil(std::function<bool()> done, double limit, std::function<std::string()> failure) {
    if (done()) return "";
    script::WaitWallTime(std::move(done), limit, std::move(failure));
    return "";
}

bool Limit(const std::vector<std::string>& a, size_t at, double& limit) {
    limit = 10;
    return a.size() <= at || script::Seconds(a[at], limit);
}

std::string WaitText(const std::vector<std::string>& a) {
    double limit = 0;
    if (a.size() < 2 || a.size() > 3 || !Limit(a, 2, limit))
        return "usage: wait text NODEPATH \"PART\" [SECONDS]" + script::kSecondsRange;
    auto last = std::make_shared<std::string>();
    std::string path = a[0], part = a[1];
    auto shows = [path, part, last] {
        Node* n = script::FindNode(path);
        auto t = n ? NodeQuery::Text(n) : std::nullopt;
        if (t) *last = *t;
        return t && t->find(part) != std::string::npos;
    };
    return FramesUntil(shows, limit, [path, part, last] {
        return path + " did not show \"" + part + "\" (last \"" + *last + "\")";
    });
}

std::string WaitScene(const std::vector<std::string>& a) {
    double limit = 0;
    if (a.empty() || a.size() > 2 || !Limit(a, 1, limit))
        return "usage: wait scene NAME [SECONDS]" + script::kSecondsRange;
    std::string name = a[0];
    return FramesUntil([name] { return SceneManager::ActiveScene().name == name; }, limit,
                       [name] {
                           return "scene " + name + " did not open, the active scene is " +
                                  SceneManager::ActiveScene().name;
                       });
}

const ScriptCommand kWaitText("wait text", "wait text NODEPATH \"PART\" [SECONDS]", WaitText);
const ScriptCommand kWaitScene("wait scene", "wait scene NAME [SECONDS]", WaitScene);

}  // namespace
}  // namespace tl::app
