/*
 * Runs a tween while isbegin is set: Play resets and starts it, and Update advances it according
 * to playType.
 */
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
    if (!isbegin) return;
    float dt = FrameTime();
    switch (playType) {
        case TweenType::once:
            // The end is seen on the frame after it is reached.
            if (AtEnd()) {
                isbegin = false;
                if (finishDestroy) Destroy(node());
            } else {
                Step(dt);
            }
            break;
        case TweenType::loop:
            Step(dt);
            // Resets in the same update, replacing the end value with the begin value.
            if (AtEnd()) ResetToStart();
            break;
        case TweenType::pingPang:
            PingPangStep(dt);
            break;
        default:
            break;
    }
}

}  // namespace tl
