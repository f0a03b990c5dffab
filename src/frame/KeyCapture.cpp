#include "frame/KeyCapture.h"

#include "engine/core/Node.h"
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

}  // namespace tl
