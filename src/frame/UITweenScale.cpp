#include "frame/UITweenScale.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(UITweenScale);

void UITweenScale::Reflect(Reflector& r) {
    ReflectCommon(r);
    r("playType", playType);
    r("isbegin", isbegin);
    r("finishDestroy", finishDestroy);
    r("delay", delay);
    r("startScale", startScale);
    r("tagetScale", tagetScale);
}

void UITweenScale::Awake() { node()->SetLocalScale(startScale); }

void UITweenScale::OnEnable() {
    node()->SetLocalScale(startScale);
    isbegin = false;
    if (delay > 0)
        StartRoutine(DelayedPlay());
    else
        Play();
}

Routine UITweenScale::DelayedPlay() {
    co_await Wait(delay);
    Play();
}

void UITweenScale::Play() {
    if (isbegin) return;
    ResetToStart();
    isbegin = true;
}

void UITweenScale::ResetToStart() {
    node()->SetLocalScale(startScale);
    curveSpeed = 0;
    timeSpeed = 0;
}

void UITweenScale::Apply() { node()->SetLocalScale(startScale + (tagetScale - startScale) * curveSpeed); }

void UITweenScale::Update() {
    if (!isbegin) return;
    float dt = FrameTime();
    switch (playType) {
        case TweenType::once:
            if (AtEnd()) {
                isbegin = false;
                if (finishDestroy) Destroy(node());
            } else {
                Step(dt);
            }
            break;
        case TweenType::loop:
            Step(dt);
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
