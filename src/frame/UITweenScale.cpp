/*
 * Drives a node's local scale with the classic tween. OnEnable puts the node back at startScale
 * before any delay, so it holds that size while DelayedPlay waits.
 */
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

void UITweenScale::SetToStart() { node()->SetLocalScale(startScale); }

void UITweenScale::Awake() { SetToStart(); }

void UITweenScale::OnEnable() {
    SetToStart();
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

// On one axis, 1 to 3 at curveSpeed 0.5 gives 2.
void UITweenScale::Apply() { node()->SetLocalScale(startScale + (tagetScale - startScale) * curveSpeed); }

}  // namespace tl
