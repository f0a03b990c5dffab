#pragma once
// Tween adapters for rendering targets: sprite colour and fade, camera size.
#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace tl {

class SpriteRenderer;
class Camera;

namespace tween {

Tween Color(SpriteRenderer* sprite, tl::Color to, float duration);
Tween Fade(SpriteRenderer* sprite, float alpha, float duration);
// orthographicSize: half the view height in world units.
Tween OrthoSize(Camera* camera, float size, float duration);

}  // namespace tween
}  // namespace tl
