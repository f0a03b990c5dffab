/*
 * Works out from the live state of the pop-ups who gets the back key: the waiting cover first,
 * then the dialog, then the top screen. The only state kept here is the frame in which the key was
 * last used, which limits a press to one user.
 */
#include "frame/KeyCapture.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "frame/Tips.h"
#include "frame/ViewBase.h"

namespace tl {

bool KeyCapture::DialogOpen() {
    return Tips::single && Tips::single->dialogObj && Tips::single->dialogObj->activeInHierarchy();
}

ViewBase* KeyCapture::TopScreen() {
    ViewBase* top = nullptr;
    for (ViewBase* v : ViewBase::All())
        if (v->TakesKeys() && v->contentShowing() && (!top || v->shownOrder() > top->shownOrder())) top = v;
    return top;
}

bool KeyCapture::WaitShowing() {
    return Tips::single && Tips::single->waitObj && Tips::single->waitObj->activeInHierarchy();
}

bool KeyCapture::Taken() { return DialogOpen() || WaitShowing() || TopScreen(); }

namespace {
// Starts at the largest value so that a press in frame 0 does not count as already used.
unsigned long long backTakenFrame = ~0ull;
}

bool KeyCapture::TakeBack() {
    if (!Input::GetKeyDown(KeyCode::Escape) || backTakenFrame == Time::frameCount()) return false;
    backTakenFrame = Time::frameCount();
    return true;
}

void KeyCapture::HandleBack() {
    if (!Input::GetKeyDown(KeyCode::Escape) || backTakenFrame == Time::frameCount()) return;
    if (WaitShowing()) {
        TakeBack();
        return;
    }
    if (DialogOpen()) {
        // Marked as used before the click handler runs, so a TakeBack inside that handler gets
        // false.
        TakeBack();
        Tips& tips = *Tips::single;
        if (tips.btnNo && tips.btnNo->node()->activeSelf())
            tips.OnClickNo();
        else
            tips.OnClickOk();  // a one-button dialog (retry) has no other way out
        return;
    }
    ViewBase* top = TopScreen();
    if (!top) return;
    if (top->waiting) {
        TakeBack();  // mid-animation: the press must not fall through to the screen below
        return;
    }
    // When OnBack returns false the press stays free for a later TakeBack in the same frame.
    if (top->OnBack()) TakeBack();
}

}  // namespace tl
