/*
 * Turns the curve value into a fade group's opacity, doing nothing when neither CGroup nor the
 * node supplies a group.
 */
#include "frame/UITweenAlpha.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(UITweenAlpha);

void UITweenAlpha::Reflect(Reflector& r) {
    ReflectDirected(r, "speed");
    r("playType", playType);
    r("CGroup", CGroup);
    r("beginAlpha", beginAlpha);
    r("targetAlpha", targetAlpha);
}

void UITweenAlpha::OnEnable() {
    if (!CGroup) CGroup = node()->GetComponent<CanvasGroup>();
    Play(true);
}

void UITweenAlpha::Apply() {
    CanvasGroup* g = CGroup.get();
    if (!g) return;
    // Fading from 1 to 0.4, a curveSpeed of 0.5 gives 1 - 0.6 x 0.5 = 0.7.
    g->alpha =
        beginAlpha <= targetAlpha ? targetAlpha * curveSpeed : 1 - (beginAlpha - targetAlpha) * curveSpeed;
}

}  // namespace tl
