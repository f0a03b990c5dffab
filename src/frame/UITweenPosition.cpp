/*
 * Turns the playhead of the classic tween into a node position. BeforePlay copies the target from
 * tagetObj when one is set, Update refreshes it before the base class advances the run, and Apply
 * blends between the two points.
 */
#include "frame/UITweenPosition.h"

#include <glm/geometric.hpp>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(UITweenPosition);

void UITweenPosition::Reflect(Reflector& r) {
    ReflectCommon(r);
    r("playType", playType);
    r("isbegin", isbegin);
    r("finishDestroy", finishDestroy);
    r("uselocal", uselocal);
    r("beginPosition", beginPosition);
    r("targetPosition", targetPosition);
    r("tagetObj", tagetObj);
}

glm::vec3 UITweenPosition::TargetPos() const {
    Node* t = tagetObj.get();
    return uselocal ? t->localPosition() : t->position();
}

void UITweenPosition::SetPos(const glm::vec3& p) {
    if (uselocal)
        node()->SetLocalPosition(p);
    else
        node()->SetPosition(p);
}

void UITweenPosition::OnEnable() {
    isbegin = false;
    Play();
}

void UITweenPosition::BeforePlay() {
    if (tagetObj) targetPosition = TargetPos();
}

// From 0 to 10, a curveSpeed of 0.25 gives 2.5; nothing clamps it here, so 1.1 gives 11.
void UITweenPosition::Apply() { SetPos(beginPosition + (targetPosition - beginPosition) * curveSpeed); }

void UITweenPosition::Update() {
    // Follow a moving target only while a run plays.
    if (isbegin && tagetObj) {
        glm::vec3 d = TargetPos() - targetPosition;
        // Compares squared distance, so shifts below 1e-5 units are ignored.
        if (glm::dot(d, d) >= 1e-10f) targetPosition = TargetPos();
    }
    UITweenClassic::Update();
}

}  // namespace tl
