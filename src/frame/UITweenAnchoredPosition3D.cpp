/*
 * Slides a rectangle between two anchored positions by blending them with the curve value.
 */
#include "frame/UITweenAnchoredPosition3D.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(UITweenAnchoredPosition3D);

void UITweenAnchoredPosition3D::Reflect(Reflector& r) {
    ReflectDirected(r);
    r("playType", playType);
    r("TargetObj", TargetObj);
    r("beginPosition", beginPosition);
    r("targetPosition", targetPosition);
}

void UITweenAnchoredPosition3D::OnEnable() {
    if (!TargetObj) TargetObj = node()->GetComponent<RectTransform>();
    // Placed before Play, so it doesn't wait at its old position.
    if (RectTransform* t = TargetObj.get()) t->SetAnchoredPosition3D(beginPosition);
    Play(true);
}

// From x 0 to 200, a curveSpeed of 0.25 gives 50; a curve above 1 overshoots the target.
void UITweenAnchoredPosition3D::Apply() {
    if (RectTransform* t = TargetObj.get())
        t->SetAnchoredPosition3D(beginPosition + (targetPosition - beginPosition) * curveSpeed);
}

}  // namespace tl
