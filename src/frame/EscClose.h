#pragma once
// Whether the back key, pressed this frame, closes `view`: it shows, it is the top screen, no dialog is
// open above it (the dialog takes the key first) and nothing else used the press. Screens that
// override ViewBase::OnBack need not ask.
#include "frame/KeyCapture.h"
#include "frame/ViewBase.h"

namespace tl {

inline bool EscCloses(ViewBase* view) {
    return view->contentShowing() && !view->waiting && !KeyCapture::DialogOpen() &&
           KeyCapture::TopScreen() == view && KeyCapture::TakeBack();
}

}  // namespace tl
