#pragma once
// DesktopPlatform: what the mini-game platforms would answer, played by the desktop. Each answer is a
// plain setting so a test or a deployment can pick it, and every request is written down in `calls`
// (newest last) so a run can show what a platform build would have asked. Answers come at once, inside
// the request.
#include <functional>
#include <string>
#include <vector>

namespace tl {

struct DesktopPlatform {
    // The player opened the game from the platform's side bar. Opening the side bar from the game
    // plays the player's way back in through it, which sets this.
    bool launchedFromSideBar = false;
    // The platform has a side bar to open.
    bool hasSideBar = true;
    // The player's feed subscription; a subscribe request succeeds and sets it when `feedAccepts`.
    bool feedSubscribed = false;
    bool feedAccepts = true;
    // A desktop shortcut exists; an add request succeeds and sets it when `shortcutAccepts`.
    bool shortcutAdded = false;
    bool shortcutAccepts = true;
    // The screen recorder: whether the platform has one, the error a start answers with (0 none; -1 is
    // the platform's "no permission"), and the clip path a finished recording reports. No video is
    // captured on the desktop: the path names a clip that does not exist.
    bool hasRecorder = true;
    int recordErrorCode = 0;
    std::string recordErrorMessage = "desktop recorder error";
    std::string clipPath = "desktop-clip.mp4";

    std::vector<std::string> calls;

    static DesktopPlatform& Single();
    void Note(std::string call) { calls.push_back(std::move(call)); }
    static void Reset() { Single() = DesktopPlatform{}; }

    // BiliBili's desktop shortcut; `done(added)`.
    void AddShortcut(const std::function<void(bool)>& done);
    // BiliBili's side bar; `done(openedAndBack)`.
    void NavigateToSideBar(const std::function<void(bool)>& done);

    struct RecorderAnswers {
        std::function<void()> onStart;
        std::function<void(int, const std::string&)> onError;
        std::function<void(const std::string&)> onComplete;
    };
    void StartRecord(int maxSeconds, bool withAudio, const RecorderAnswers& answers);
    // `timedOut`: the platform's limit ended it rather than the player.
    void StopRecord(bool timedOut, const std::function<void(const std::string&)>& onEnd);
    bool recording = false;
};

}  // namespace tl
