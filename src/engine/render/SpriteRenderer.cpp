/*
 * Passes the node's placement and the sprite settings to EmitSprite, and works out the world box
 * by which cameras skip the sprite. Render and bounds must agree on size and pivot, or a visible
 * sprite could be culled.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/AffineMul.h"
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
    d.toPixel = AffineMul(ctx.worldToPixel, node()->worldMatrix());
    d.color = color;
    d.flipX = flipX;
    d.flipY = flipY;
    d.sliced = drawMode != SpriteDrawMode::Simple;
    // In simple mode the size stays zero, which makes EmitSprite use the sprite's own size.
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
    // The box round the placed rectangle: its centre placed, its half extents through the absolute
    // values of the placement.
    const glm::mat4& m = node()->worldMatrix();
    // A 2 by 1 sprite has half extents 1 and 0.5; turned by 90° they become 0.5 and 1, a box 1
    // wide and 2 high.
    glm::vec2 c = (lo + hi) * 0.5f, e = (hi - lo) * 0.5f;
    float x = m[0][0] * c.x + m[1][0] * c.y + m[3][0], y = m[0][1] * c.x + m[1][1] * c.y + m[3][1];
    float ex = std::abs(m[0][0]) * e.x + std::abs(m[1][0]) * e.y;
    float ey = std::abs(m[0][1]) * e.x + std::abs(m[1][1]) * e.y;
    return {x - ex, y - ey, x + ex, y + ey};
}

bool SpriteRenderer::CullBounds(glm::vec4& b) const {
    if (!sprite) return false;
    b = bounds();
    // Flips mirror about the pivot: take both sides of it.
    if (flipX || flipY) {
        glm::vec3 p = node()->position();
        // Mirroring swaps the ends: with the pivot at x = 5, a box from 5 to 7 mirrors to 3 to 5,
        // and together they span 3 to 7.
        glm::vec4 m{2 * p.x - b.z, 2 * p.y - b.w, 2 * p.x - b.x, 2 * p.y - b.y};
        b = {std::min(b.x, m.x), std::min(b.y, m.y), std::max(b.z, m.z), std::max(b.w, m.w)};
    }
    return true;
}

}  // namespace tl
