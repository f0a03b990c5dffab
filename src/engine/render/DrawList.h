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

    // Partial drawing. With it on, End compares the frame piece by piece (each triangle and fill with its
    // texture, clip and vertices) with the last frame it drew and repaints only the rectangles where
    // pieces appeared, went or changed their order; the target must still hold that last frame. It
    // repaints everything when the frames cannot be compared (the first, forced, another salt, a frame
    // drawing into a render target) or the damage covers most of the target.
    void SetPartial(bool on) { partial_ = on; }
    // Lets the next End repaint the whole target (what it holds is not the last frame).
    void Invalidate() { lastValid_ = false; }
    // What the last drawing End repainted: the damaged rectangles, or none when it was the whole target.
    const std::vector<SDL_Rect>& damage() const { return damage_; }
    // Output pixels the last drawing End repainted.
    uint64_t damagedPixels() const { return damagedPixels_; }
    // Ends the recording and plans its drawing, which End then carries out: false when the picture is
    // unchanged, else `whole` tells whether it is to be painted whole (else in the damaged rectangles).
    bool Compare(uint64_t salt, bool force, bool& whole);
    // After Compare: paint the whole target after all (it does not hold the last frame).
    void PaintWhole() { planWhole_ = true; }

    // Texture bookkeeping, called by Texture: a new native texture gets a serial so that a later texture
    // at a reused address never hashes the same; a retired one is destroyed once nothing recorded uses it.
    // `pixels`, what it was made from, tells where the picture has no transparency: drawn there with full
    // alpha it hides what lies under it, so that need not be drawn, nor the picture blended.
    void NoteTexture(SDL_Texture* texture, const SDL_Surface* pixels = nullptr);
    void Retire(SDL_Texture* texture);
    // The renderer was destroyed with every texture of it: drop what refers to them.
    void Forget();

    void ResetStats() {
        calls_ = opaqueCalls_ = rectQuads_ = fills_ = drawnRenderers_ = culledRenderers_ = 0;
    }
    uint64_t calls() const { return calls_; }
    // Of those, the calls whose every pixel is opaque (a window's renderer draws them without blending).
    uint64_t opaqueCalls() const { return opaqueCalls_; }
    // Rectangle fills run since ResetStats. Fills and opaque pictures that together cover the whole
    // screen hide every fill and draw before them, which are then left out.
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
    // Notes in the open batch whether a quad just added is opaque where it shows, and what it covers.
    void NoteOpaque(SDL_Texture* texture, const SDL_Vertex v[4], bool rect, bool fullAlpha);
    enum class Kind : uint8_t { Geometry, Clip, NoClip, Fill, Target };
    struct Command {
        Kind kind;
        SDL_Texture* texture = nullptr;
        int firstIndex = 0, indexCount = 0;
        SDL_Rect rect{};
        SDL_Color color{};
        SDL_Rect box{};       // geometry: the pixels its triangles reach (found while comparing frames)
        bool opaque = false;  // geometry: every pixel it paints is opaque
        SDL_Rect cover{};     // geometry: output pixels it paints over whole (the largest opaque quad)
    };
    // A native texture: its serial, and the texels with no transparency (an empty rect when none).
    struct TextureInfo {
        uint64_t serial = 0;
        int w = 0, h = 0;
        SDL_Rect opaque{};
    };
    const TextureInfo* Info(SDL_Texture* texture) const;
    uint64_t Serial(SDL_Texture* texture) const;
    // Whether texture (nullptr: plain colour) is opaque wherever the uv box u0..u1 x v0..v1 samples it.
    static bool OpaqueAt(const TextureInfo* info, bool textured, float u0, float v0, float u1, float v1);
    void Push(const Command& c);
    void Run(const Command& c);
    void DrawBatch(SDL_Texture* texture, int firstVertex, int firstIndex, int indexCount, bool opaque);
    uint64_t Hash(uint64_t salt) const;
    // One triangle or fill that paints the screen, for the comparison of two frames.
    struct Piece {
        uint64_t key;
        SDL_Rect box;
    };
    // The frame's pieces from command `from` on; false when it cannot be compared piece by piece.
    bool CollectPieces(size_t from, std::vector<Piece>& out);
    // The rectangles where `now` differs from `last` (merged, at most kMaxDamage); false when they
    // cover too much of the target to be worth drawing apart.
    bool Diff(const std::vector<Piece>& last, const std::vector<Piece>& now, int w, int h);
    void AddDamage(SDL_Rect r);
    void RunClipped(size_t from, const SDL_Rect& area);
    static constexpr size_t kMaxDamage = 8;
    static constexpr size_t kMaxCovers = 32;  // covers a frame's hidden part is looked for under
    // Commands before this index that paint the screen are covered by a later whole-screen fill.
    size_t HiddenBefore() const;
    void DestroyRetired();

    SDL_Texture* texture_ = nullptr;  // texture of the open batch
    int batchIndex_ = 0;              // first index of the open batch
    std::vector<SDL_Vertex> verts_;
    std::vector<int> idx_;
    std::vector<Command> commands_;
    std::vector<SDL_Texture*> retired_;
    std::unordered_map<SDL_Texture*, TextureInfo> serials_;
    // The open batch: whether all it painted so far is opaque, and its cover.
    bool batchOpaque_ = true;
    SDL_Rect batchCover_{};
    mutable std::vector<std::pair<size_t, SDL_Rect>> covers_;
    mutable std::vector<SDL_Rect> coverScratch_;
    mutable std::vector<int> coverYs_;
    mutable std::vector<std::pair<int, int>> coverSpans_;
    uint64_t nextSerial_ = 1;
    uint64_t lastHash_ = 0;
    uint64_t calls_ = 0, opaqueCalls_ = 0;
    uint64_t rectQuads_ = 0;
    uint64_t fills_ = 0;
    uint64_t drawnRenderers_ = 0, culledRenderers_ = 0;
    bool recording_ = false;
    bool software_ = false;
    bool onTarget_ = false;  // the commands recorded last draw into a render target
    bool partial_ = false;
    // The plan Compare made for the recorded frame.
    bool planned_ = false, planChanged_ = false, planWhole_ = true, piecesOk_ = false, lastValid_ = false;
    int targetW_ = 0, targetH_ = 0;
    uint64_t planHash_ = 0, lastSalt_ = 0;
    size_t planHidden_ = 0;
    std::vector<Piece> pieces_, lastPieces_;
    std::vector<std::pair<uint64_t, uint32_t>> sorted_;
    std::vector<uint32_t> cursor_;
    std::vector<uint8_t> used_;
    std::vector<SDL_Rect> damage_;
    uint64_t damagedPixels_ = 0;
};

}  // namespace tl
