/*
 * Builds tweens for sprite colour, sprite alpha and camera size by giving To a getter, a setter,
 * an end value and a duration. The lambdas capture raw pointers, so the object must be alive
 * whenever they run.
 */
#include "engine/tween/RenderTweens.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace tl::tween {

Tween Color(SpriteRenderer* s, tl::Color to, float duration) {
    return To<tl::Color>(
        s, [s] { return s->color; }, [s](const tl::Color& c) { s->color = c; }, to, duration);
}

Tween Fade(SpriteRenderer* s, float alpha, float duration) {
    // Touches alpha alone, so the other channels can change meanwhile.
    return To<float>(
        s, [s] { return s->color.a; }, [s](const float& a) { s->color.a = a; }, alpha, duration);
}

Tween OrthoSize(Camera* c, float size, float duration) {
    return To<float>(
        c, [c] { return c->orthographicSize; }, [c](const float& v) { c->orthographicSize = v; }, size,
        duration);
}

}  // namespace tl::tween
