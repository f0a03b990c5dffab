#include "engine/render/DrawList.h"

#include "engine/render/Graphics.h"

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
