/*
 * Resizes a RectTransform through its sizeDelta, blending between two sizes.
 */
#include "frame/UITweenSize.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(UITweenSize);

void UITweenSize::Reflect(Reflector& r) {
    ReflectDirected(r);
    r("playType", playType);
    r("TargetObj", TargetObj);
    r("targetSize", targetSize);
}

void UITweenSize::OnEnable() {
    if (!TargetObj) TargetObj = node()->GetComponent<RectTransform>();
    // Must be read before Play: without a delay, Play goes straight to ResetStart, which already
    // applies beginSize.
    if (RectTransform* t = TargetObj.get()) beginSize = t->sizeDelta;
    Play(true);
}

void UITweenSize::Apply() {
    if (RectTransform* t = TargetObj.get())
        t->SetSizeDelta(beginSize + (targetSize - beginSize) * curveSpeed);
}

}  // namespace tl
