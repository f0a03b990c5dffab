/*
 * Poses TargetObj by Euler angles, with OnEnable starting a forward run.
 */
#include "frame/UITweenRotation.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(UITweenRotation);

void UITweenRotation::Reflect(Reflector& r) {
    ReflectDirected(r);
    r("playType", playType);
    r("TargetObj", TargetObj);
    r("beginRotation", beginRotation);
    r("tagetRotation", tagetRotation);
}

void UITweenRotation::OnEnable() {
    if (!TargetObj) TargetObj = node();
    if (Node* t = TargetObj.get()) t->SetEulerAngles(beginRotation);
    Play(true);
}

// The angles blend as plain numbers: from 350 to 10 the node turns back through 180, not the short
// way over 360.
void UITweenRotation::Apply() {
    if (Node* t = TargetObj.get())
        t->SetEulerAngles(beginRotation + (tagetRotation - beginRotation) * curveSpeed);
}

}  // namespace tl
