#pragma once
// UITweenClassic: the first UI tweens (position, scale). Play() starts a run from the begin value unless
// one is playing; a once run sees its end on the frame after it reaches it, then stops and, with
// finishDestroy, destroys its node; a loop starts again from the begin value.
#include "frame/TweenType.h"
#include "frame/UITweenBase.h"

namespace tl {

class UITweenClassic : public UITweenBase {
public:
    TweenType playType = TweenType::once;
    bool isbegin = false;
    bool finishDestroy = false;

    void Update() override;
    void Play();
    void ResetToStart();

protected:
    // Put the animated value at its begin value.
    virtual void SetToStart() = 0;
    // Runs when a run starts, before the value is put at its start.
    virtual void BeforePlay() {}
    void StepOnce(float dt) override;
    void RestartLoop() override { ResetToStart(); }
};

}  // namespace tl
