#pragma once
// UITweenDirected: the newer UI tweens (alpha, anchored position, rotation, size). Play(forwards) runs
// after `delay` seconds of game time, forwards from the begin value or backwards from the target; a
// once run stops on the frame that reaches its end. isplay is cleared only by the end of a once run, so
// re-enabling a running loop resumes it while a finished once tween plays again.
#include "frame/TweenType.h"
#include "frame/UITweenBase.h"

namespace tl {

class UITweenDirected : public UITweenBase {
public:
    bool isplay = false;
    float delay = 0;
    int onceDirection = 1;

    void ReflectDirected(Reflector& r, const char* speedKey = "Speed");
    void Play(bool forwards);
    void ResetStart();
    void Update() override;

protected:
    virtual TweenType Mode() const = 0;
    void StepOnce(float dt) override;
    void RestartLoop() override { ResetStart(); }

private:
    Routine DelayedStart();
};

}  // namespace tl
