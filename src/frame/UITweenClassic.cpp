#include "frame/UITweenClassic.h"

#include "engine/core/Node.h"

namespace tl {

void UITweenClassic::Play() {
    // Only a finished once run clears this flag in Update, so Play has no effect on a running loop
    // or pingPang.
    if (isbegin) return;
    BeforePlay();
    ResetToStart();
    isbegin = true;
}

void UITweenClassic::ResetToStart() {
    SetToStart();
    curveSpeed = 0;
    timeSpeed = 0;
}

void UITweenClassic::Update() {
    if (isbegin) StepRun(playType, FrameTime());
}

void UITweenClassic::StepOnce(float dt) {
    // The end is seen on the frame after it is reached.
    if (AtEnd()) {
        isbegin = false;
        if (finishDestroy) Destroy(node());
    } else {
        Step(dt);
    }
}

}  // namespace tl
