#include "engine/render/SpriteMesh.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace tl {
namespace {

struct Ctx {
    const glm::mat4* m;
    SDL_Texture* tex;
    SDL_Color col;
    float u0, v0, u1, v1;  // sprite rect in texture uv (v down)
    glm::vec2 lo, hi;      // local quad
    bool flipX, flipY;
    glm::vec2 mirror{0};  // flips mirror about the pivot (origin), or a rectangle's centre
};

inline SDL_FPoint Px(const glm::mat4& m, float x, float y) {
    return {m[0][0] * x + m[1][0] * y + m[3][0], m[0][1] * x + m[1][1] * y + m[3][1]};
}

// One axis-aligned piece: local fractions [fx0,fx1]x[fy0,fy1] of the quad showing sprite fractions
// [sx0,sx1]x[sy0,sy1] (y up in both).
void Piece(const Ctx& c, float fx0, float fy0, float fx1, float fy1, float sx0, float sy0, float sx1,
           float sy1) {
    auto lx = [&](float f) {
        float x = c.lo.x + (c.hi.x - c.lo.x) * f;
        return c.flipX ? c.mirror.x - x : x;
    };
    auto ly = [&](float f) {
        float y = c.lo.y + (c.hi.y - c.lo.y) * f;
        return c.flipY ? c.mirror.y - y : y;
    };
    auto tu = [&](float s) { return c.u0 + (c.u1 - c.u0) * s; };
    auto tv = [&](float s) { return c.v1 - (c.v1 - c.v0) * s; };  // texture v runs down
    SDL_FPoint p[4] = {Px(*c.m, lx(fx0), ly(fy0)), Px(*c.m, lx(fx1), ly(fy0)), Px(*c.m, lx(fx1), ly(fy1)),
                       Px(*c.m, lx(fx0), ly(fy1))};
    SDL_FPoint uv[4] = {{tu(sx0), tv(sy0)}, {tu(sx1), tv(sy0)}, {tu(sx1), tv(sy1)}, {tu(sx0), tv(sy1)}};
    DrawList::Single().Quad(c.tex, p, uv, c.col);
}

// Whole quad with the picture scrolled by an offset (wrapping): up to four pieces.
void Scrolled(const Ctx& c, glm::vec2 off, float fx0 = 0, float fy0 = 0, float fx1 = 1, float fy1 = 1) {
    float ox = off.x - std::floor(off.x), oy = off.y - std::floor(off.y);
    float xs[3] = {fx0, fx1, fx1}, ys[3] = {fy0, fy1, fy1};
    int nx = 1, ny = 1;
    // Source s = frac(f + o): splits where f + o crosses 1.
    float cutX = 1 - ox, cutY = 1 - oy;
    if (ox > 0 && cutX > fx0 && cutX < fx1) xs[1] = cutX, xs[2] = fx1, nx = 2;
    if (oy > 0 && cutY > fy0 && cutY < fy1) ys[1] = cutY, ys[2] = fy1, ny = 2;
    auto src = [](float f, float o) {
        // A piece starting on the cut starts at the picture's edge 0, not 1 (an empty source strip).
        float s = f + o;
        return s >= 1 ? s - 1 : s;
    };
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            float a = xs[i], b = xs[i + 1], e = ys[j], f = ys[j + 1];
            float sa = src(a, ox), sb = src(b, ox), se = src(e, oy), sf = src(f, oy);
            if (sb < sa || (sb == 0 && b > a)) sb = 1;
            if (sf < se || (sf == 0 && f > e)) sf = 1;
            Piece(c, a, e, b, f, sa, se, sb, sf);
        }
}

void Sliced(const Ctx& c, const Sprite& s, float upp) {
    // Borders in local units, scaled down together when the quad is smaller than they are.
    float bl = s.border.x * upp, bb = s.border.y * upp, br = s.border.z * upp, bt = s.border.w * upp;
    float w = c.hi.x - c.lo.x, h = c.hi.y - c.lo.y;
    float kx = (bl + br) > w && bl + br > 0 ? w / (bl + br) : 1,
          ky = (bb + bt) > h && bb + bt > 0 ? h / (bb + bt) : 1;
    float fx[4] = {0, bl * kx / w, 1 - br * kx / w, 1}, fy[4] = {0, bb * ky / h, 1 - bt * ky / h, 1};
    float sx[4] = {0, s.border.x / s.rect.z, 1 - s.border.z / s.rect.z, 1};
    float sy[4] = {0, s.border.y / s.rect.w, 1 - s.border.w / s.rect.w, 1};
    // Borders that meet leave no middle strip in the picture; stretching an empty strip samples
    // nothing sensible (the rasteriser drew a white bar through every toast taller than its picture),
    // so the middle stretches the one texel row or column where the borders meet.
    auto seam = [](float* f, float texels) {
        if (f[2] > f[1]) return;
        float mid = (f[1] + f[2]) / 2, half = 0.5f / texels;
        f[1] = std::max(0.f, mid - half);
        f[2] = std::min(1.f, mid + half);
    };
    seam(sx, s.rect.z);
    seam(sy, s.rect.w);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (fx[i + 1] > fx[i] && fy[j + 1] > fy[j])
                Piece(c, fx[i], fy[j], fx[i + 1], fy[j + 1], sx[i], sy[j], sx[i + 1], sy[j + 1]);
}

}  // namespace

void EmitSprite(const SpriteDraw& d) {
    const Sprite* s = d.sprite;
    if (!s || !s->texture || s->rect.z <= 0 || s->rect.w <= 0) return;
    Color col = d.color;
    const Material* mat = d.material;
    float grey = 0;
    glm::vec2 offset{0};
    int gridX = 0, gridY = 0;
    float progress = 1;
    if (mat) {
        col = col * mat->GetColor("_Color");
        grey = std::clamp(mat->GetFloat("_GrayScale"), 0.f, 1.f);
        offset = mat->mainTextureOffset();
        gridX = mat->GetInt("_GridX");
        gridY = mat->GetInt("_GridY");
        progress = std::clamp(mat->GetFloat("_Progress", 1), 0.f, 1.f);
    }
    if (col.a <= 0) return;
    SDL_Renderer* r = Graphics::renderer();
    if (!r) return;
    Texture& tex = *s->texture;
    float upp = d.unitsPerPixel > 0 ? d.unitsPerPixel : 1 / s->pixelsPerUnit;
    glm::vec2 size = d.size.x > 0 || d.size.y > 0 ? d.size : glm::vec2(s->rect.z, s->rect.w) * upp;
    Ctx c;
    c.m = &d.toPixel;
    if (d.hasRect) {
        c.lo = d.rectMin;
    } else {
        c.lo = -s->pivot * size;
    }
    c.hi = c.lo + size;
    if (d.hasRect) c.mirror = c.lo + c.hi;
    c.flipX = d.flipX;
    c.flipY = d.flipY;
    float tw = float(tex.width()), th = float(tex.height());
    c.u0 = s->rect.x / tw;
    c.v0 = s->rect.y / th;
    c.u1 = (s->rect.x + s->rect.z) / tw;
    c.v1 = (s->rect.y + s->rect.w) / th;

    auto draw = [&](bool useGrey, float alpha) {
        c.tex = tex.Native(r, Graphics::generation(), useGrey);
        if (!c.tex) return;
        c.col = {col.R8(), col.G8(), col.B8(),
                 static_cast<uint8_t>(std::lround(std::clamp(col.a * alpha, 0.f, 1.f) * 255))};
        if (gridX > 0 && gridY > 0) {
            int total = gridX * gridY, shown = static_cast<int>(std::floor(progress * total + 1e-4f));
            for (int k = 0; k < shown; ++k) {
                int cx = k % gridX, cy = gridY - 1 - k / gridX;  // rows from the top
                float x0 = float(cx) / gridX, x1 = float(cx + 1) / gridX, y0 = float(cy) / gridY,
                      y1 = float(cy + 1) / gridY;
                Piece(c, x0, y0, x1, y1, x0, y0, x1, y1);
            }
        } else if (d.sliced && s->hasBorder()) {
            Sliced(c, *s, upp);
        } else if (offset.x != 0 || offset.y != 0) {
            Scrolled(c, offset);
        } else {
            Piece(c, 0, 0, 1, 1, 0, 0, 1, 1);
        }
    };
    if (grey < 1) draw(false, 1);
    if (grey > 0) draw(true, grey >= 1 ? 1 : grey);
}

}  // namespace tl
