// Script commands for rewarded advertisements: ask for one the way the screens do, and check what the
// request granted.
//   ads reward [POINT]              rewarded request with key1 (POINT: a point name, e.g. 三倍结算)
//   ads close                       close the open stand-in video, as its close button does
//   expect ads granted|failed N     rewards (or failure callbacks) since the script started
//   expect ads open N               stand-in videos open now (0 or 1)
#include "app/script/ScriptCommands.h"
#include "platform/AdVideoOverlay.h"
#include "platform/AdsBridge.h"
#include "platform/DesktopAdActivity.h"

namespace tl::app {
namespace {

int granted = 0;
int failed = 0;

std::string CmdReward(const std::vector<std::string>& a) {
    if (a.size() > 1) return "usage: ads reward [POINT]";
    std::optional<std::string> point;
    if (!a.empty()) point = a[0];
    AdsBridge::Instance().ShowReward(
        AdKeys::key1, [] { ++granted; }, [](const std::string&) { ++failed; }, point);
    return "";
}

std::string CmdClose(const std::vector<std::string>& a) {
    if (!a.empty()) return "usage: ads close";
    auto video = DesktopAdActivity::CurrentVideo();
    if (!video) return "no stand-in video is open";
    video->Close();
    script::Frames(1);
    return "";
}

std::string CmdExpectAds(const std::vector<std::string>& a) {
    int want;
    if (a.size() != 2 || (a[0] != "granted" && a[0] != "failed" && a[0] != "open") ||
        !script::Integer(a[1], want, 0))
        return "usage: expect ads granted|failed|open N";
    int have = a[0] == "open"      ? (DesktopAdActivity::CurrentVideo() ? 1 : 0)
               : a[0] == "granted" ? granted
                                   : failed;
    if (have == want) return "";
    if (a[0] == "open")
        return "expected " + std::to_string(want) + " open stand-in videos, there are " +
               std::to_string(have);
    return "expected " + std::to_string(want) + " rewarded requests " + a[0] + ", there were " +
           std::to_string(have);
}

const ScriptCommand kReward("ads reward", "ads reward [POINT]", CmdReward);
const ScriptCommand kClose("ads close", "ads close", CmdClose);
const ScriptCommand kExpectAds("expect ads", "expect ads granted|failed|open N", CmdExpectAds);

}  // namespace
}  // namespace tl::app
