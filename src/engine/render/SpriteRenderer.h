#pragma once
// SpriteRenderer: draws a sprite at its node, from the node's full world matrix (a y rotation of 180°
// mirrors it), tinted by color, flipped, and in sliced mode stretched to `size` keeping its borders.
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace tl {

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

class SpriteRenderer : public Renderer {
    TL_COMPONENT_TYPE(SpriteRenderer)
    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    glm::vec2 size{1, 1};  // world units, used by Sliced and Tiled (Tiled draws as Sliced)

    void Render(const RenderContext& ctx) override;
    // World-space bounds of what is drawn: min x, min y, max x, max y.
    glm::vec4 bounds() const;
    bool CullBounds(glm::vec4& bounds) const override;
    void Reflect(Reflector& r) override {
        Renderer::Reflect(r);
        r("sprite", sprite);
        r("color", color);
        r("flipX", flipX);
        r("flipY", flipY);
        r("drawMode", drawMode);
        r("size", size);
    }
};

}  // namespace tl
