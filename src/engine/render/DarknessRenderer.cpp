/*
 * Darkens a rectangle around the node while leaving a soft round hole in it. The overlay is cut
 * into up to four plain strips and one textured square that holds the circle, all in the same
 * colour, so the seams do not show. The circle's picture comes from a shared cache keyed by edge
 * softness, and the quads go to the shared DrawList.
 */
#include "engine/render/DarknessRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace tl {
TL_REGISTER_COMPONENT(DarknessRenderer);

namespace {

// A square picture of the lit circle: clear inside `inner` (fraction of the radius), opaque at the edge.
const Texture* SoftCircle(float inner) {
    static std::map<int, std::shared_ptr<Texture>> cache;
    // Rounding to steps of 0.02 limits the cache to 51 pictures, keys 0 to 50, however softness is
    // animated. An inner of 0.5 gives key 25.
    int key = static_cast<int>(std::lround(std::clamp(inner, 0.f, 1.f) * 50));
    auto& t = cache[key];
    if (t) return t.get();
    const int n = 256;
    t = Texture::Solid(n, n, Color::White());
    SDL_Surface* s = t->surface();
    float in = key / 50.f;
    SDL_LockSurface(s);
    for (int y = 0; y < n; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < n; ++x) {
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            // A hard edge is handled apart because 1 - in would be zero. With in = 0.5, a pixel at
            // d = 0.75 gets a = 0.5, which the smoothing keeps at 0.5, stored as alpha 128.
            float a = in >= 1 ? (d >= 1 ? 1.f : 0.f) : std::clamp((d - in) / (1 - in), 0.f, 1.f);
            a = a * a * (3 - 2 * a);  // smooth edge
            row[x] = (uint32_t(std::lround(a * 255)) << 24) | 0xFFFFFFu;
        }
    }
    SDL_UnlockSurface(s);
    t->MarkChanged();
    return t.get();
}

}  // namespace

void DarknessRenderer::Render(const RenderContext& ctx) {
    const Material* mat = sharedMaterial.get();
    Color col = mat ? mat->GetColor("_Color", Color{0, 0, 0, 0.85f}) : Color{0, 0, 0, 0.85f};
    if (col.a <= 0) return;
    glm::vec2 c01{mat ? std::clamp(mat->GetFloat("_CenterX", 0.5f), 0.f, 1.f) : 0.5f,
                  mat ? std::clamp(mat->GetFloat("_CenterY", 0.5f), 0.f, 1.f) : 0.5f};
    float radius = (mat ? std::max(0.f, mat->GetFloat("_Radius", 0.15f)) : 0.15f) * size.x;
    glm::vec2 lo = -size * 0.5f, hi = size * 0.5f;
    glm::vec2 c = lo + size * c01;

    glm::mat4 m = ctx.worldToPixel * node()->worldMatrix();
    auto px = [&](glm::vec2 p) -> SDL_FPoint {
        return {m[0][0] * p.x + m[1][0] * p.y + m[3][0], m[0][1] * p.x + m[1][1] * p.y + m[3][1]};
    };
    SDL_Color solid{col.R8(), col.G8(), col.B8(), col.A8()};
    auto& dl = DrawList::Single();
    const SDL_FPoint noUv[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    auto rect = [&](glm::vec2 a, glm::vec2 b, SDL_Texture* tex, glm::vec2 ua, glm::vec2 ub) {
        // Drops the strips that vanish when the circle's square touches or crosses the overlay's
        // border.
        if (b.x <= a.x || b.y <= a.y) return;
        SDL_FPoint p[4] = {px(a), px({b.x, a.y}), px(b), px({a.x, b.y})};
        SDL_FPoint uv[4] = {{ua.x, ub.y}, {ub.x, ub.y}, {ub.x, ua.y}, {ua.x, ua.y}};
        dl.Quad(tex, p, tex ? uv : noUv, solid);
    };
    // The circle's square, cut to the overlay; the rest of the overlay is plain colour around it.
    glm::vec2 sa = glm::max(c - radius, lo), sb = glm::min(c + radius, hi);
    // Returning here on a zero radius also keeps uvOf from dividing by zero.
    if (radius <= 0 || sb.x <= sa.x || sb.y <= sa.y) {
        rect(lo, hi, nullptr, {}, {});
        return;
    }
    // The strips must not overlap: the colour is translucent, so a doubly covered area would come
    // out darker.
    rect({lo.x, sb.y}, hi, nullptr, {}, {});            // above
    rect(lo, {hi.x, sa.y}, nullptr, {}, {});            // below
    rect({lo.x, sa.y}, {sa.x, sb.y}, nullptr, {}, {});  // left
    rect({sb.x, sa.y}, {hi.x, sb.y}, nullptr, {}, {});  // right
    const Texture* circle = SoftCircle(1 - std::clamp(softness, 0.f, 1.f));
    SDL_Texture* tex = const_cast<Texture*>(circle)->Native(Graphics::renderer(), Graphics::generation());
    auto uvOf = [&](glm::vec2 p) {
        // Picture v runs down while local y runs up. With radius 6 around x = 0, x = -6 gives u =
        // 0; cut at x = -3 it gives 0.25.
        return glm::vec2((p.x - (c.x - radius)) / (2 * radius), 1 - (p.y - (c.y - radius)) / (2 * radius));
    };
    glm::vec2 ua = uvOf({sa.x, sb.y}), ub = uvOf({sb.x, sa.y});
    rect(sa, sb, tex, ua, ub);
}

}  // namespace tl
