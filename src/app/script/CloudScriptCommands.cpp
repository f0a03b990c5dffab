// Script commands for runs against a save service: the network works in real time while the
// headless clock does not wait for it.
//   waitnet [SECONDS]   run frames until no web request is queued, in flight or waiting for its
//                       callback (at most SECONDS of wall time, default 10)
#include <chrono>
#include <thread>

#include "app/script/ScriptCommands.h"
#include "data/HttpManager.h"
#include "engine/net/Http.h"

namespace tl::app {
namespace {

std::string WaitNet(const std::vector<std::string>& args) {
    double limit = 10;
    if (!args.empty() && !script::Number(args[0], limit)) return "waitnet: '" + args[0] + "' is not a number";
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    // Two quiet frames in a row: a callback may queue the next request for the frame after it.
    int quiet = 0;
    while (quiet < 2) {
        if (std::chrono::steady_clock::now() > end)
            return "waitnet: web requests still running after the limit";
        script::Frames(1);
        bool idle = Http::Pending() == 0 && HttpManager::Queued() == 0;
        quiet = idle ? quiet + 1 : 0;
        if (!idle) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return "";
}

const ScriptCommand waitNet("waitnet", "waitnet [SECONDS]", &WaitNet);

}  // namespace
}  // namespace tl::app
