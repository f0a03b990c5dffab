#pragma once
// Whether Esc, pressed this frame, closes `view`: it shows, it is the top screen and no dialog is open
// above it (the dialog takes the key first).
#include "engine/input/Input.h"
#include "frame/KeyCapture.h"
#include "frame/ViewBase.h"

namespace tl {

inline bool EscCloses(ViewBase* view) {
    return view->contentShowing() && !view->waiting && Input::GetKeyDown(KeyCode::Escape) &&
           !KeyCapture::DialogOpen() && KeyCapture::TopScreen() == view;
}

}  // namespace tl
