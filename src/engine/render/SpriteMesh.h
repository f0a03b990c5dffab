#pragma once
// SpriteMesh: turns a sprite into triangles for the DrawList, with tint, flip, sliced drawing and the
// material effects (see Material.h). SpriteRenderer uses it in world units, the Painter in screen pixels.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Color.h"

namespace tl {

class Sprite;
class Material;

struct SpriteDraw {
    const Sprite* sprite = nullptr;
    glm::mat4 toPixel{1};  // local space (pivot at the origin) -> output pixels
    Color color = Color::White();
    bool flipX = false, flipY = false;
    bool sliced = false;
    glm::vec2 size{0};        // local units; zero: the sprite's own size times unitsPerPixel
    float unitsPerPixel = 0;  // local units per sprite pixel (0: 1 / pixelsPerUnit)
    const Material* material = nullptr;
    // For a local rectangle that does not start at the pivot (UI rectangles): its bottom-left corner.
    bool hasRect = false;
    glm::vec2 rectMin{0};
};

void EmitSprite(const SpriteDraw& d);

}  // namespace tl
