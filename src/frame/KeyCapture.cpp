/*
 * Decides which pop-up answers the back key and makes sure one press is used once. HandleBack
 * tries the covers, the waiting cover, the dialog and the top screen in that order, and stops at
 * the first that is up. TakeBack marks the press as used by storing the frame number, which later
 * callers in the same frame compare against.
 */
#include "frame/KeyCapture.h"

#include <utility>
#include <vector>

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

namespace {
// Starts at a value no real frame count reaches, so the first press is free to take.
unsigned long long backTakenFrame = ~0ull;

struct Cover {
    const void* owner;
    std::function<void()> onBack;
};
std::vector<Cover>& Covers() {
    static std::vector<Cover> covers;
    return covers;
}
}  // namespace

bool KeyCapture::CoverShowing() { return !Covers().empty(); }

void KeyCapture::PushCover(const void* owner, std::function<void()> onBack) {
    // Keeps one entry per owner; pushing again replaces the callback and moves that cover to the
    // top.
    PopCover(owner);
    Covers().push_back({owner, std::move(onBack)});
}

void KeyCapture::PopCover(const void* owner) {
    auto& covers = Covers();
    for (auto it = covers.begin(); it != covers.end();) it = it->owner == owner ? covers.erase(it) : it + 1;
}

bool KeyCapture::Taken() { return CoverShowing() || DialogOpen() || WaitShowing() || TopScreen(); }

bool KeyCapture::TakeBack() {
    if (!Input::GetKeyDown(KeyCode::Escape) || backTakenFrame == Time::frameCount()) return false;
    backTakenFrame = Time::frameCount();
    return true;
}

void KeyCapture::HandleBack() {
    // Tests the press without using it up, so it stays available when no pop-up answers.
    if (!Input::GetKeyDown(KeyCode::Escape) || backTakenFrame == Time::frameCount()) return;
    if (CoverShowing()) {
        // Taken before the callback runs, and even when the callback is empty, so the press goes
        // no further.
        TakeBack();
        // Copied: the answer may take the cover down.
        std::function<void()> onBack = Covers().back().onBack;
        if (onBack) onBack();
        return;
    }
    if (WaitShowing()) {
        TakeBack();
        return;
    }
    if (DialogOpen()) {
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
    // A screen that returns false leaves the press unused; if OnBack already took it, this second
    // call changes nothing.
    if (top->OnBack()) TakeBack();
}

}  // namespace tl
