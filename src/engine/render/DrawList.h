#pragma once
// DrawList: the batch every renderer and the Painter feed. Triangles with the same texture are merged into
// one SDL_RenderGeometry call; a change of texture, clip, fill or target starts a new command.
//
// Between Begin and End the frame is only recorded; End hashes the whole recording (vertices, indices,
// commands, a serial per texture) and rasterises it only when the hash differs from the last frame it
// drew, so a picture that did not change costs no drawing, whatever component may or may not have
// changed. Outside Begin/End every command runs at once.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tl {

class DrawList {
public:
    static DrawList& Single();

    void Add(SDL_Texture* texture, const SDL_Vertex* v, int n, const int* idx, int m);
    // Quad in pixel coordinates (corners in order), uv rect u0, v0, u1, v1 at corners 0..3.
    void Quad(SDL_Texture* texture, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color c);
    // Ends the current batch (outside a recording: draws it).
    void Flush();
    void SetClip(const SDL_Rect* rect);  // in output pixels; nullptr for none
    // An opaque fill replacing what is there (camera clears).
    void Fill(const SDL_Rect& rect, SDL_Color color);
    // Where the following commands draw: a render target texture, or nullptr for the screen.
    void SetTarget(SDL_Texture* target);

    // Frame recording. End returns true when it drew; force draws even an unchanged picture (a window
    // that was exposed or resized, a new renderer).
    void Begin();
    bool End(uint64_t salt, bool force);
    bool recording() const { return recording_; }

    // Texture bookkeeping, called by Texture: a new native texture gets a serial so that a later texture
    // at a reused address never hashes the same; a retired one is destroyed once nothing recorded uses it.
    void NoteTexture(SDL_Texture* texture);
    void Retire(SDL_Texture* texture);
    // The renderer was destroyed with every texture of it: drop what refers to them.
    void Forget();

    void ResetStats() { calls_ = rectQuads_ = fills_ = drawnRenderers_ = culledRenderers_ = 0; }
    uint64_t calls() const { return calls_; }
    // Rectangle fills run since ResetStats; a fill of the whole screen hides every fill and draw
    // before it, which are then left out.
    uint64_t fills() const { return fills_; }
    // Renderers the cameras drew and those they skipped as wholly outside their view.
    void CountRenderers(uint64_t drawn, uint64_t culled) {
        drawnRenderers_ += drawn;
        culledRenderers_ += culled;
    }
    uint64_t drawnRenderers() const { return drawnRenderers_; }
    uint64_t culledRenderers() const { return culledRenderers_; }
    // Quads since ResetStats split so that SDL's software renderer copies them as rectangles.
    uint64_t rectQuads() const { return rectQuads_; }
    uint64_t lastHash() const { return lastHash_; }
    void SetSoftware(bool software) { software_ = software; }

private:
    // Widest piece, in pixels, of a textured quad the software renderer fills as triangles.
    static constexpr float kMaxSoftwarePiece = 480;
    void QuadPiece(SDL_Texture* texture, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color c);
    enum class Kind : uint8_t { Geometry, Clip, NoClip, Fill, Target };
    struct Command {
        Kind kind;
        SDL_Texture* texture = nullptr;
        int firstIndex = 0, indexCount = 0;
        SDL_Rect rect{};
        SDL_Color color{};
    };
    void Push(const Command& c);
    void Run(const Command& c);
    void DrawBatch(SDL_Texture* texture, int firstVertex, int firstIndex, int indexCount);
    uint64_t Hash(uint64_t salt) const;
    // Commands before this index that paint the screen are covered by a later whole-screen fill.
    size_t HiddenBefore() const;
    void DestroyRetired();

    SDL_Texture* texture_ = nullptr;  // texture of the open batch
    int batchIndex_ = 0;              // first index of the open batch
    std::vector<SDL_Vertex> verts_;
    std::vector<int> idx_;
    std::vector<Command> commands_;
    std::vector<SDL_Texture*> retired_;
    std::unordered_map<SDL_Texture*, uint64_t> serials_;
    uint64_t nextSerial_ = 1;
    uint64_t lastHash_ = 0;
    uint64_t calls_ = 0;
    uint64_t rectQuads_ = 0;
    uint64_t fills_ = 0;
    uint64_t drawnRenderers_ = 0, culledRenderers_ = 0;
    bool recording_ = false;
    bool software_ = false;
};

}  // namespace tl
