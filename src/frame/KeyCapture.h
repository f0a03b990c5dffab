#pragma once
// Which pop-up holds the keys. A pop-up that covers the screen takes the keys as it takes the pointer,
// so game controls behind it (the dock walker's A/D) must not react to them:
//   - a screen (ViewBase) holds them while its content shows, unless it lets them through
//     (ViewBase::TakesKeys; the main screen's HUD does);
//   - the dialog of Tips holds them while it is open, above every screen, and so does its blocking
//     waiting cover (nothing closes that one by key: it goes when the work it waits for ends).
//   - a cover above every screen and dialog that is neither of them (the stand-in advertisement's
//     video) holds them while it is up, and the back key is its alone.
// The screen shown last is the top one. Game controls ask Taken(). The back key (Esc; Android's back
// arrives as Esc) closes one pop-up a press: the cover first, then the dialog, then TopScreen().
#include <functional>

namespace tl {

class ViewBase;

class KeyCapture {
public:
    static bool Taken();
    static bool DialogOpen();
    static bool WaitShowing();
    static bool CoverShowing();
    // A cover comes up with what the back key does to it and goes with its owner (the last one up
    // answers first).
    static void PushCover(const void* owner, std::function<void()> onBack);
    static void PopCover(const void* owner);
    // The key-taking screen shown last of those still showing, or nullptr.
    static ViewBase* TopScreen();

    // Run once a frame: on the back key the open dialog answers as its No button (its OK when it has
    // no No), else the top screen's OnBack. The waiting cover swallows the key.
    static void HandleBack();
    // The back key went down this frame and nothing has used it yet; uses it.
    static bool TakeBack();
};

}  // namespace tl
