/*
 * Draws a texture through a UV rectangle that may reach outside 0..1. Paint cuts the rectangle at
 * whole UV numbers and draws one quad per piece, so the repeat does not depend on the texture's
 * wrap mode.
 */
#include "engine/ui/RawImage.h"
#include "engine/core/Node.h"

#include <cmath>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace tl {

TL_REGISTER_COMPONENT(RawImage);

namespace {

// Pieces of [a, b] cut at whole numbers: (start, end) of each piece in UV units.
std::vector<std::pair<float, float>> Pieces(float a, float b) {
    std::vector<std::pair<float, float>> out;
    if (b < a) std::swap(a, b);
    float x = a;
    // 0.5 to 2.25 gives (0.5, 1), (1, 2) and (2, 2.25). The guard bounds the work to 16 pieces per
    // axis.
    for (int guard = 0; x < b && guard < 16; ++guard) {
        float next = std::min(b, std::floor(x) + 1);
        out.push_back({x, next});
        x = next;
    }
    if (out.empty()) out.push_back({a, b});
    return out;
}

}  // namespace

glm::vec2 RawImage::PreferredSize() const {
    if (texture) return {float(texture->width()), float(texture->height())};
    return Graphic::PreferredSize();
}

void RawImage::Paint(const glm::mat4& m, const glm::vec4& r, float alpha) {
    Color c = drawColor();
    c.a *= alpha;
    if (c.a <= 0) return;
    float u0 = uvRect.x, u1 = uvRect.x + uvRect.z, v0 = uvRect.y, v1 = uvRect.y + uvRect.w;
    float du = u1 - u0, dv = v1 - v0;
    // An empty UV range shows nothing, and du and dv are divisors below.
    if (du == 0 || dv == 0) return;
    for (auto [ua, ub] : Pieces(u0, u1))
        for (auto [va, vb] : Pieces(v0, v1)) {
            // Where this piece sits in the rectangle, and which part of the texture it shows.
            float x0 = r.x + r.z * (ua - u0) / du, x1 = r.x + r.z * (ub - u0) / du;
            float y0 = r.y + r.w * (va - v0) / dv, y1 = r.y + r.w * (vb - v0) / dv;
            // Shifts the piece into 0..1 and flips v, as uvRect counts from the bottom: va 1.25
            // and vb 2 become 0 and 0.75. With a negative width or height the positions above run
            // backwards, which mirrors the picture.
            float fu = std::floor(ua), fv = std::floor(va);
            glm::vec4 uv(ua - fu, 1 - (vb - fv), ub - fu, 1 - (va - fv));
            glm::vec2 q[4] = {glm::vec2(m * glm::vec4(x0, y0, 0, 1)), glm::vec2(m * glm::vec4(x1, y0, 0, 1)),
                              glm::vec2(m * glm::vec4(x1, y1, 0, 1)), glm::vec2(m * glm::vec4(x0, y1, 0, 1))};
            Painter::Quad(texture.get(), q, c, uv);
        }
}

}  // namespace tl
