#pragma once
// UITweenBase: what the six UI tween components share. A step adds the frame time to timeSpeed and reads
// curveSpeed off the curve at Speed x timeSpeed; the component turns curveSpeed into its value.
// End and start tests compare curveSpeed exactly with the curve's last and first key values (the
// curve is clamped, so it lands on them exactly).
#include "engine/core/Component.h"
#include "engine/tween/AnimationCurve.h"
#include "frame/TweenType.h"

namespace tl {

class UITweenBase : public Component {
public:
    AnimationCurve curve = AnimationCurve::EaseInOut();
    float Speed = 0.5f;
    bool IgnoreTimeScale = true;
    float curveSpeed = 0;
    float timeSpeed = 0;
    float pingpangDirection = 1;

    // speedKey: "Speed", or "speed" for the alpha tween.
    void ReflectCommon(Reflector& r, const char* speedKey = "Speed");
    // The frame time this tween runs on.
    float FrameTime() const;
    // timeSpeed += dt, curveSpeed from the curve, then Apply.
    void Step(float dt);
    bool AtEnd() const { return curveSpeed == curve.endValue(); }
    bool AtStart() const { return curveSpeed == curve.startValue(); }
    // pingPang: step by direction and turn round at either end.
    void PingPangStep(float dt);
    // One frame of a run played as `mode`: a once run goes to StepOnce; a loop steps and, at its end,
    // starts again through RestartLoop; a pingPang run turns round at either end; other modes do nothing.
    void StepRun(TweenType mode, float dt);

protected:
    virtual void Apply() = 0;
    virtual void StepOnce(float dt) = 0;
    virtual void RestartLoop() = 0;
};

}  // namespace tl
