#pragma once
// DesktopPlatform: what the mini-game platforms would answer, played by the desktop. Each answer is a
// plain setting so a test or a deployment can pick it, and every request is written down in `calls`
// (newest last) so a run can show what a platform build would have asked.
#include <string>
#include <vector>

namespace tl {

struct DesktopPlatform {
    // The player opened the game from the platform's side bar.
    bool launchedFromSideBar = true;
    // The platform has a side bar to open.
    bool hasSideBar = true;
    // The player's feed subscription; a subscribe request succeeds and sets it when `feedAccepts`.
    bool feedSubscribed = false;
    bool feedAccepts = true;
    // The shortcut request answers that a shortcut now exists.
    bool shortcutAdded = false;

    std::vector<std::string> calls;

    static DesktopPlatform& Single();
    void Note(std::string call) { calls.push_back(std::move(call)); }
    static void Reset() { Single() = DesktopPlatform{}; }
};

}  // namespace tl
