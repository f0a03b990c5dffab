/*
 * Answers shortcut, side-bar and recorder requests at once from the settings of one shared object.
 * Each request is noted before its answer is worked out, so refused ones are listed too.
 */
#include "platform/DesktopPlatform.h"

namespace tl {

DesktopPlatform& DesktopPlatform::Single() {
    static DesktopPlatform platform;
    return platform;
}

void DesktopPlatform::AddShortcut(const std::function<void(bool)>& done) {
    Note("AddShortcut");
    // Once added, the shortcut is still reported as present if shortcutAccepts is later false.
    if (shortcutAccepts) shortcutAdded = true;
    if (done) done(shortcutAdded);
}

void DesktopPlatform::NavigateToSideBar(const std::function<void(bool)>& done) {
    Note("NavigateToSideBar");
    if (hasSideBar) launchedFromSideBar = true;
    if (done) done(hasSideBar);
}

void DesktopPlatform::StartRecord(int maxSeconds, bool withAudio, const RecorderAnswers& answers) {
    Note("StartRecord(" + std::to_string(maxSeconds) + (withAudio ? ",audio)" : ",silent)"));
    if (recordErrorCode != 0) {
        recording = false;
        if (answers.onError) answers.onError(recordErrorCode, recordErrorMessage);
        return;
    }
    recording = true;
    if (answers.onStart) answers.onStart();
}

void DesktopPlatform::StopRecord(bool timedOut, const std::function<void(const std::string&)>& onEnd) {
    Note(timedOut ? "RecordTimeout" : "StopRecord");
    if (!recording) return;
    // Cleared before onEnd runs, so the callback can start a new recording that stays marked as
    // running.
    recording = false;
    if (onEnd) onEnd(clipPath);
}

}  // namespace tl
