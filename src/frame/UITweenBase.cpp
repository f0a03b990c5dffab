/*
 * Advances a tween by one frame: StepRun chooses by play mode, Step samples the curve, and the
 * subclass's Apply uses the sample.
 */
#include "frame/UITweenBase.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace tl {

void UITweenBase::ReflectCommon(Reflector& r, const char* speedKey) {
    r("curve", curve);
    r(speedKey, Speed);
    r("IgnoreTimeScale", IgnoreTimeScale);
    r("curveSpeed", curveSpeed);
    r("timeSpeed", timeSpeed);
    r("pingpangDirection", pingpangDirection);
}

float UITweenBase::FrameTime() const {
    return IgnoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
}

void UITweenBase::Step(float dt) {
    timeSpeed += dt;
    curveSpeed = curve.Evaluate(Speed * timeSpeed);
    Apply();
}

void UITweenBase::PingPangStep(float dt) {
    Step(pingpangDirection * dt);
    // The turn takes effect on the next step, and timeSpeed is not clamped. If the end lies at 2
    // and a step reaches 2.1, the value rests until the 0.1 is walked back.
    if (AtEnd())
        pingpangDirection = -1;
    else if (AtStart())
        pingpangDirection = 1;
}

void UITweenBase::StepRun(TweenType mode, float dt) {
    switch (mode) {
        case TweenType::once:
            StepOnce(dt);
            break;
        case TweenType::loop:
            Step(dt);
            if (AtEnd()) RestartLoop();
            break;
        case TweenType::pingPang:
            PingPangStep(dt);
            break;
        default:
            break;
    }
}

}  // namespace tl
