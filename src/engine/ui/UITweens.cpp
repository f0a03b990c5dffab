/*
 * Builds tweens for UI components by handing To the target, a getter, a setter, the end value and
 * the duration. Targets with a setter method are changed through it, while a graphic's colour is
 * written straight to its field. The lambdas hold plain pointers and do not check them.
 */
#include "engine/ui/UITweens.h"
#include "engine/core/Node.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace tl::tween {

Tween Fade(CanvasGroup* g, float alpha, float duration) {
    return To<float>(
        g, [g] { return g->alpha; }, [g](const float& a) { g->SetAlpha(a); }, alpha, duration);
}

// Touches alpha alone, so red, green and blue can change meanwhile. Color writes all four
// channels, so running both on one graphic makes them compete for alpha.
Tween Fade(Graphic* g, float alpha, float duration) {
    return To<float>(
        g, [g] { return g->color.a; }, [g](const float& a) { g->color.a = a; }, alpha, duration);
}

Tween Color(Graphic* g, tl::Color to, float duration) {
    return To<tl::Color>(
        g, [g] { return g->color; }, [g](const tl::Color& c) { g->color = c; }, to, duration);
}

Tween FillAmount(Image* i, float to, float duration) {
    return To<float>(
        i, [i] { return i->fillAmount; }, [i](const float& f) { i->SetFillAmount(f); }, to, duration);
}

// Each step passes through the slider's clamping and rounding, so with wholeNumbers it moves in
// jumps, and onValueChanged is raised at each change.
Tween Value(Slider* s, float to, float duration) {
    return To<float>(
        s, [s] { return s->value(); }, [s](const float& v) { s->SetValue(v); }, to, duration);
}

Tween AnchorPos(RectTransform* r, glm::vec2 to, float duration) {
    return To<glm::vec2>(
        r, [r] { return r->anchoredPosition(); }, [r](const glm::vec2& p) { r->SetAnchoredPosition(p); }, to,
        duration);
}

Tween AnchorPos3D(RectTransform* r, glm::vec3 to, float duration) {
    return To<glm::vec3>(
        r, [r] { return r->anchoredPosition3D(); }, [r](const glm::vec3& p) { r->SetAnchoredPosition3D(p); },
        to, duration);
}

Tween SizeDelta(RectTransform* r, glm::vec2 to, float duration) {
    return To<glm::vec2>(
        r, [r] { return r->sizeDelta; }, [r](const glm::vec2& s) { r->SetSizeDelta(s); }, to, duration);
}

}  // namespace tl::tween
