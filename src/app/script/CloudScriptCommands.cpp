// Script commands for runs against a save service: the network works in real time while the
// headless clock does not wait for it.
//   waitnet [SECONDS]   run frames until no web request is queued, in flight or waiting for its
//                       callback (at most SECONDS of wall time, default 10)
#include <memory>

#include "app/script/ScriptCommands.h"
#include "data/HttpManager.h"
#include "engine/net/Http.h"

namespace tl::app {
namespace {

std::string WaitNet(const std::vector<std::string>& args) {
    double limit = 10;
    if (!args.empty() && !script::Number(args[0], limit)) return "waitnet: '" + args[0] + "' is not a number";
    // Two quiet frames in a row: a callback may queue the next request for the frame after it.
    auto quiet = std::make_shared<int>(0);
    script::WaitWallTime(
        [quiet] {
            bool idle = Http::Pending() == 0 && HttpManager::Queued() == 0;
            *quiet = idle ? *quiet + 1 : 0;
            return *quiet >= 2;
        },
        limit, [] { return std::string("waitnet: web requests still running after the limit"); });
    return "";
}

const ScriptCommand waitNet("waitnet", "waitnet [SECONDS]", &WaitNet);

}  // namespace
}  // namespace tl::app
