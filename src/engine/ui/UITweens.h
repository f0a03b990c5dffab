#pragma once
// Tween adapters for UI targets: fade groups, graphics (images, labels), fill amounts, slider values and
// rectangles.
//
//     tween::Fade(group, 0, 0.3f).SetUnscaled().OnComplete([n = Ref<Node>(panel)] { if (n)
//     n->SetActive(false); });
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace tl {

class CanvasGroup;
class Graphic;
class Image;
class Slider;
class RectTransform;

namespace tween {

Tween Fade(CanvasGroup* group, float alpha, float duration);
Tween Fade(Graphic* graphic, float alpha, float duration);
Tween Color(Graphic* graphic, tl::Color to, float duration);
Tween FillAmount(Image* image, float to, float duration);
// Sets the value with notification, as a player dragging it would.
Tween Value(Slider* slider, float to, float duration);
Tween AnchorPos(RectTransform* rect, glm::vec2 to, float duration);
Tween AnchorPos3D(RectTransform* rect, glm::vec3 to, float duration);
Tween SizeDelta(RectTransform* rect, glm::vec2 to, float duration);

}  // namespace tween
}  // namespace tl
