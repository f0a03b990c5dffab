#pragma once
// DrawList: the batch every renderer and the Painter feed. Triangles with the same texture are merged into
// one SDL_RenderGeometry call; a change of texture, clip or target flushes.
#include <SDL.h>

#include <vector>

namespace tl {

class Texture;

class DrawList {
public:
    static DrawList& Single();

    // The output the next vertices are meant for: a pixel size and the renderer target (nullptr: screen).
    void Add(SDL_Texture* texture, const SDL_Vertex* v, int n, const int* idx, int m);
    // Quad in pixel coordinates (corners in order), uv rect u0, v0, u1, v1 at corners 0..3.
    void Quad(SDL_Texture* texture, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color c);
    void Flush();
    void SetClip(const SDL_Rect* rect);  // in output pixels; nullptr for none
    void ResetStats() { calls_ = 0; }
    uint64_t calls() const { return calls_; }
    void SetSoftware(bool software) { software_ = software; }

private:
    // Widest piece, in pixels, of a textured quad on the software renderer.
    static constexpr float kMaxSoftwarePiece = 480;
    void QuadPiece(SDL_Texture* texture, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color c);
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> idx_;
    uint64_t calls_ = 0;
    bool software_ = false;
};

}  // namespace tl
