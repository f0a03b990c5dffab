#pragma once
// Which pop-up holds the keys. A pop-up that covers the screen takes the keys as it takes the pointer,
// so game controls behind it (the dock walker's A/D) must not react to them:
//   - a screen (ViewBase) holds them while its content shows, unless it lets them through
//     (ViewBase::TakesKeys; the main screen's HUD does);
//   - the dialog of Tips holds them while it is open, above every screen, and so does its blocking
//     waiting cover (nothing closes that one by key: it goes when the work it waits for ends).
// The screen shown last is the top one. Game controls ask Taken(). The back key (Esc; Android's back
// arrives as Esc) closes one pop-up a press: the dialog first, then TopScreen().
namespace tl {

class ViewBase;

class KeyCapture {
public:
    static bool Taken();
    static bool DialogOpen();
    static bool WaitShowing();
    // The key-taking screen shown last of those still showing, or nullptr.
    static ViewBase* TopScreen();

    // Run once a frame: on the back key the open dialog answers as its No button (its OK when it has
    // no No), else the top screen's OnBack. The waiting cover swallows the key.
    static void HandleBack();
    // The back key went down this frame and nothing has used it yet; uses it.
    static bool TakeBack();
};

}  // namespace tl
