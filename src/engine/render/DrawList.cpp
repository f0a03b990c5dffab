#include "engine/render/DrawList.h"

#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>

namespace tl {

DrawList& DrawList::Single() {
    static DrawList d;
    return d;
}

void DrawList::Add(SDL_Texture* t, const SDL_Vertex* v, int n, const int* idx, int m) {
    if (n <= 0 || m <= 0) return;
    if (t != texture_) {
        Flush();
        texture_ = t;
    }
    int base = static_cast<int>(verts_.size());
    verts_.insert(verts_.end(), v, v + n);
    for (int i = 0; i < m; ++i) idx_.push_back(base + idx[i]);
}

void DrawList::Quad(SDL_Texture* t, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color c) {
    // SDL's software triangle filler overflows on large textured triangles (about 950 pixels across
    // with a picture of 1000): it shows the picture wrapped or reads past it. Big quads go as pieces.
    if (t && software_) {
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (int i = 1; i < 4; ++i) {
            x0 = std::min(x0, p[i].x), x1 = std::max(x1, p[i].x);
            y0 = std::min(y0, p[i].y), y1 = std::max(y1, p[i].y);
        }
        int nx = static_cast<int>(std::ceil((x1 - x0) / kMaxSoftwarePiece));
        int ny = static_cast<int>(std::ceil((y1 - y0) / kMaxSoftwarePiece));
        if (nx > 1 || ny > 1) {
            nx = std::clamp(nx, 1, 16);
            ny = std::clamp(ny, 1, 16);
            auto at = [](const SDL_FPoint q[4], float s, float u) {
                float a = (1 - s) * (1 - u), b = s * (1 - u), d = s * u, e = (1 - s) * u;
                return SDL_FPoint{a * q[0].x + b * q[1].x + d * q[2].x + e * q[3].x,
                                  a * q[0].y + b * q[1].y + d * q[2].y + e * q[3].y};
            };
            for (int i = 0; i < nx; ++i)
                for (int j = 0; j < ny; ++j) {
                    float s0 = float(i) / nx, s1 = float(i + 1) / nx, u0 = float(j) / ny,
                          u1 = float(j + 1) / ny;
                    SDL_FPoint pp[4] = {at(p, s0, u0), at(p, s1, u0), at(p, s1, u1), at(p, s0, u1)};
                    SDL_FPoint uu[4] = {at(uv, s0, u0), at(uv, s1, u0), at(uv, s1, u1), at(uv, s0, u1)};
                    QuadPiece(t, pp, uu, c);
                }
            return;
        }
    }
    QuadPiece(t, p, uv, c);
}

void DrawList::QuadPiece(SDL_Texture* t, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color c) {
    if (t != texture_) {
        Flush();
        texture_ = t;
    }
    int base = static_cast<int>(verts_.size());
    for (int i = 0; i < 4; ++i) verts_.push_back(SDL_Vertex{p[i], c, uv[i]});
    // SDL's software renderer turns an axis-aligned quad into a plain copy with flips and so loses a
    // quarter turn of the picture; a hundredth of a pixel keeps such a quad a pair of triangles.
    if (texture_ && software_ && (p[0].x == p[1].x || p[0].y == p[1].y) &&
        (p[1].x == p[2].x || p[1].y == p[2].y)) {
        bool turned = (p[0].y == p[1].y && uv[0].y != uv[1].y) || (p[0].x == p[1].x && uv[0].x != uv[1].x);
        if (turned) verts_[base + 2].position.x += 0.01f;
    }
    const int q[6] = {0, 1, 2, 0, 2, 3};
    for (int i : q) idx_.push_back(base + i);
}

void DrawList::Flush() {
    if (!idx_.empty() && Graphics::renderer()) {
        // Untextured geometry blends by the renderer's draw mode, which the clears leave at NONE.
        if (!texture_) SDL_SetRenderDrawBlendMode(Graphics::renderer(), SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(Graphics::renderer(), texture_, verts_.data(), static_cast<int>(verts_.size()),
                           idx_.data(), static_cast<int>(idx_.size()));
        ++calls_;
    }
    verts_.clear();
    idx_.clear();
}

void DrawList::SetClip(const SDL_Rect* r) {
    Flush();
    if (Graphics::renderer()) SDL_RenderSetClipRect(Graphics::renderer(), r);
}

}  // namespace tl
