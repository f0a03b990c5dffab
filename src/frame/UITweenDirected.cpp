/*
 * Starts a tween from either end, after a delay if one is set, and then steps it each frame while
 * isplay is set.
 */
#include "frame/UITweenDirected.h"

namespace tl {

void UITweenDirected::ReflectDirected(Reflector& r, const char* speedKey) {
    ReflectCommon(r, speedKey);
    r("isplay", isplay);
    r("delay", delay);
    r("onceDirection", onceDirection);
}

void UITweenDirected::Play(bool forwards) {
    if (isplay) return;
    onceDirection = forwards ? 1 : -1;
    // An inactive or disabled component skips the delay and starts at once.
    if (delay > 0 && isActiveAndEnabled())
        StartRoutine(DelayedStart());
    else
        ResetStart();
}

Routine UITweenDirected::DelayedStart() {
    co_await Wait(delay);
    ResetStart();
}

void UITweenDirected::ResetStart() {
    if (onceDirection >= 0) {
        curveSpeed = 0;
        timeSpeed = 0;
    } else {
        curveSpeed = 1;
        // Step samples the curve at Speed x timeSpeed, so Speed 0.5 gives 2 here and sampling
        // begins at 1.
        timeSpeed = Speed != 0 ? 1 / Speed : 0;
    }
    Apply();
    isplay = true;
}

void UITweenDirected::Update() {
    if (isplay) StepRun(Mode(), FrameTime());
}

void UITweenDirected::StepOnce(float dt) {
    Step(onceDirection * dt);
    if (onceDirection >= 0 ? curveSpeed >= curve.endValue() : curveSpeed <= curve.startValue())
        isplay = false;
}

}  // namespace tl
