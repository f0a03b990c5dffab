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
    const int q[6] = {0, 1, 2, 0, 2, 3};
    for (int i : q) idx_.push_back(base + i);
}

void DrawList::Flush() {
    if (!idx_.empty() && Graphics::renderer()) {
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
