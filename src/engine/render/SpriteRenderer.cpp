#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMesh.h"

namespace tl {
TL_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Render(const RenderContext& ctx) {
    if (!sprite) return;
    SpriteDraw d;
    d.sprite = sprite.get();
    d.toPixel = ctx.worldToPixel * node()->worldMatrix();
    d.color = color;
    d.flipX = flipX;
    d.flipY = flipY;
    d.sliced = drawMode != SpriteDrawMode::Simple;
    if (d.sliced) d.size = size;
    d.material = sharedMaterial.get();
    EmitSprite(d);
}

glm::vec4 SpriteRenderer::bounds() const {
    if (!sprite) {
        glm::vec3 p = node()->position();
        return {p.x, p.y, p.x, p.y};
    }
    glm::vec2 sz = drawMode != SpriteDrawMode::Simple ? size : sprite->size();
    glm::vec2 lo = -sprite->pivot * sz, hi = lo + sz;
    glm::vec4 b{1e30f, 1e30f, -1e30f, -1e30f};
    for (glm::vec2 c : {lo, glm::vec2(hi.x, lo.y), hi, glm::vec2(lo.x, hi.y)}) {
        glm::vec3 w = node()->TransformPoint({c.x, c.y, 0});
        b = {std::min(b.x, w.x), std::min(b.y, w.y), std::max(b.z, w.x), std::max(b.w, w.y)};
    }
    return b;
}

bool SpriteRenderer::CullBounds(glm::vec4& b) const {
    if (!sprite) return false;
    b = bounds();
    // Flips mirror about the pivot: take both sides of it.
    if (flipX || flipY) {
        glm::vec3 p = node()->position();
        glm::vec4 m{2 * p.x - b.z, 2 * p.y - b.w, 2 * p.x - b.x, 2 * p.y - b.y};
        b = {std::min(b.x, m.x), std::min(b.y, m.y), std::max(b.z, m.z), std::max(b.w, m.w)};
    }
    return true;
}

}  // namespace tl
