#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Graphics.h"

namespace tl {
namespace {

// 64-bit FNV-1a over 32-bit words: the frame's few hundred kilobytes hash in well under a millisecond.
struct Hasher {
    uint64_t h = 0xcbf29ce484222325ull;
    void Word(uint32_t w) { h = (h ^ w) * 0x100000001b3ull; }
    void Wide(uint64_t w) {
        Word(uint32_t(w));
        Word(uint32_t(w >> 32));
    }
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        size_t n = size / 4;
        for (size_t i = 0; i < n; ++i) {
            uint32_t w;
            std::memcpy(&w, p + i * 4, 4);
            Word(w);
        }
        for (size_t i = n * 4; i < size; ++i) Word(p[i]);
    }
};

bool AxisAligned(const SDL_FPoint p[4]) {
    return (p[0].x == p[1].x || p[0].y == p[1].y) && (p[1].x == p[2].x || p[1].y == p[2].y);
}
// The uv axes run across the screen axes: a quarter turn of the picture.
bool Turned(const SDL_FPoint p[4], const SDL_FPoint uv[4]) {
    return (p[0].y == p[1].y && uv[0].y != uv[1].y) || (p[0].x == p[1].x && uv[0].x != uv[1].x);
}

// Point of a quad at the fractions s (corner 0 to 1) and u (corner 0 to 3).
SDL_FPoint At(const SDL_FPoint q[4], float s, float u) {
    float a = (1 - s) * (1 - u), b = s * (1 - u), d = s * u, e = (1 - s) * u;
    return SDL_FPoint{a * q[0].x + b * q[1].x + d * q[2].x + e * q[3].x,
                      a * q[0].y + b * q[1].y + d * q[2].y + e * q[3].y};
}

// The same as nested steps along the edges, which keeps equal coordinates of corners exactly equal
// (an axis-aligned quad stays axis-aligned after a cut).
SDL_FPoint Along(const SDL_FPoint q[4], float s, float u) {
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    return SDL_FPoint{lerp(lerp(q[0].x, q[1].x, s), lerp(q[3].x, q[2].x, s), u),
                      lerp(lerp(q[0].y, q[1].y, s), lerp(q[3].y, q[2].y, s), u)};
}

// The fractions [t0, t1] of the edge from a to b that lie inside [lo, hi]; false when none do.
bool Inside(float a, float b, float lo, float hi, float& t0, float& t1) {
    if (a == b) return a >= lo && a <= hi;
    float ta = (lo - a) / (b - a), tb = (hi - a) / (b - a);
    t0 = std::max(t0, std::min(ta, tb));
    t1 = std::min(t1, std::max(ta, tb));
    return t0 < t1;
}

// How far past the output a rectangle copy may reach. SDL's software renderer copies a tinted or
// scaled rectangle through a scratch surface of the whole destination, and draws nothing at all for
// one 65536 pixels or more across (a sea picture stretched over a thousand metres of water, seen from
// its middle): such quads are cut to the output and this margin first.
constexpr float kCopyMargin = 256;

}  // namespace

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

void DrawList::Quad(SDL_Texture* t, const SDL_FPoint p0[4], const SDL_FPoint uv0[4], SDL_Color c) {
    const SDL_FPoint* p = p0;
    const SDL_FPoint* uv = uv0;
    SDL_FPoint pp[4], uu[4];
    int outW = Graphics::outputWidth(), outH = Graphics::outputHeight();
    if (outW > 0 && outH > 0 && AxisAligned(p)) {
        float minX = -kCopyMargin, maxX = static_cast<float>(outW) + kCopyMargin;
        float minY = -kCopyMargin, maxY = static_cast<float>(outH) + kCopyMargin;
        bool out = false;
        for (int i = 0; i < 4; ++i)
            out = out || p[i].x < minX || p[i].x > maxX || p[i].y < minY || p[i].y > maxY;
        if (out) {
            // Cut away what lies far off the screen, the picture's coordinates cut with it.
            float s0 = 0, s1 = 1, u0 = 0, u1 = 1;
            bool sAlongX = p[0].x != p[1].x;
            const SDL_FPoint &a = p[0], &b = p[1], &d = p[3];
            bool any = sAlongX ? Inside(a.x, b.x, minX, maxX, s0, s1) && Inside(a.y, d.y, minY, maxY, u0, u1)
                               : Inside(a.y, b.y, minY, maxY, s0, s1) && Inside(a.x, d.x, minX, maxX, u0, u1);
            if (!any) return;
            for (int i = 0; i < 4; ++i) {
                float s = i == 1 || i == 2 ? s1 : s0, u = i >= 2 ? u1 : u0;
                pp[i] = Along(p, s, u);
                uu[i] = Along(uv, s, u);
            }
            p = pp;
            uv = uu;
        }
    }
    // SDL's software triangle filler overflows on large textured triangles (about 950 pixels across
    // with a picture of 1000): it shows the picture wrapped or reads past it. Big quads filled as
    // triangles go as pieces; rectangle copies (see QuadPiece) are safe at any size.
    if (t && software_ && !(AxisAligned(p) && !Turned(p, uv))) {
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (int i = 1; i < 4; ++i) {
            x0 = std::min(x0, p[i].x), x1 = std::max(x1, p[i].x);
            y0 = std::min(y0, p[i].y), y1 = std::max(y1, p[i].y);
        }
        if (x1 - x0 <= kMaxSoftwarePiece && y1 - y0 <= kMaxSoftwarePiece) return QuadPiece(t, p, uv, c);
        int nx = static_cast<int>(std::ceil((x1 - x0) / kMaxSoftwarePiece));
        int ny = static_cast<int>(std::ceil((y1 - y0) / kMaxSoftwarePiece));
        if (nx > 1 || ny > 1) {
            nx = std::clamp(nx, 1, 16);
            ny = std::clamp(ny, 1, 16);
            for (int i = 0; i < nx; ++i)
                for (int j = 0; j < ny; ++j) {
                    float s0 = float(i) / nx, s1 = float(i + 1) / nx, u0 = float(j) / ny,
                          u1 = float(j + 1) / ny;
                    SDL_FPoint pp[4] = {At(p, s0, u0), At(p, s1, u0), At(p, s1, u1), At(p, s0, u1)};
                    SDL_FPoint uu[4] = {At(uv, s0, u0), At(uv, s1, u0), At(uv, s1, u1), At(uv, s0, u1)};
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
    size_t vb = verts_.size(), ib = idx_.size();
    int base = static_cast<int>(vb);
    verts_.resize(vb + 4);
    idx_.resize(ib + 6);
    SDL_Vertex* v = verts_.data() + vb;
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{p[i], c, uv[i]};
    bool axisAligned = AxisAligned(p);
    bool turned = axisAligned && Turned(p, uv);
    // The software renderer copies such a quad as a rectangle of whole pixels, rounding each quad on its
    // own: two pieces meeting at a fractional edge (the nine of a sliced picture) left a 1-pixel seam
    // between them. Snapped to the pixel grid here, pieces that share an edge share its pixel too.
    if (software_ && axisAligned && !turned)
        for (int i = 0; i < 4; ++i) v[i].position = {std::round(p[i].x), std::round(p[i].y)};
    // SDL's software renderer copies an axis-aligned quad as a rectangle (with flips taken from the uv)
    // when its two triangles share the diagonal from the top-left to the bottom-right corner; any other
    // split goes through the far slower triangle filler. A quarter-turned picture cannot be a flipped
    // copy, so such a quad keeps the other diagonal and stays two triangles.
    // Corners 0 and 2 lie top-left and bottom-right (either way round) when they differ in x and y alike.
    bool mainDiagonal02 = (p[2].x - p[0].x) * (p[2].y - p[0].y) > 0;
    static constexpr int k02[6] = {0, 1, 2, 0, 2, 3}, k13[6] = {1, 2, 3, 1, 3, 0};
    const int* split = mainDiagonal02 != turned ? k02 : k13;
    for (int i = 0; i < 6; ++i) idx_[ib + i] = base + split[i];
    // Counted from the split actually emitted (its shared diagonal is split[0]-split[2]).
    const SDL_FPoint &d0 = p[split[0]], &d1 = p[split[2]];
    if (axisAligned && (d1.x - d0.x) * (d1.y - d0.y) > 0) ++rectQuads_;
}

void DrawList::DrawBatch(SDL_Texture* t, int firstVertex, int firstIndex, int indexCount) {
    SDL_Renderer* r = Graphics::renderer();
    if (!r || indexCount <= 0) return;
    // Untextured geometry blends by the renderer's draw mode, which the fills leave at NONE.
    if (!t) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r, t, verts_.data() + firstVertex, static_cast<int>(verts_.size()) - firstVertex,
                       idx_.data() + firstIndex, indexCount);
    ++calls_;
}

void DrawList::Flush() {
    int end = static_cast<int>(idx_.size());
    if (recording_) {
        if (end > batchIndex_) {
            Command c{Kind::Geometry};
            c.texture = texture_;
            c.firstIndex = batchIndex_;
            c.indexCount = end - batchIndex_;
            commands_.push_back(c);
        }
        batchIndex_ = end;
        return;
    }
    DrawBatch(texture_, 0, 0, end);
    verts_.clear();
    idx_.clear();
    batchIndex_ = 0;
}

void DrawList::Push(const Command& c) {
    Flush();
    if (recording_)
        commands_.push_back(c);
    else
        Run(c);
}

void DrawList::Run(const Command& c) {
    SDL_Renderer* r = Graphics::renderer();
    if (!r) return;
    switch (c.kind) {
        case Kind::Geometry:
            DrawBatch(c.texture, 0, c.firstIndex, c.indexCount);
            break;
        case Kind::Clip:
            SDL_RenderSetClipRect(r, &c.rect);
            break;
        case Kind::NoClip:
            SDL_RenderSetClipRect(r, nullptr);
            break;
        case Kind::Fill:
            ++fills_;
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRect(r, &c.rect);
            break;
        case Kind::Target:
            SDL_SetRenderTarget(r, c.texture);
            break;
    }
}

void DrawList::SetClip(const SDL_Rect* rect) {
    Command c{rect ? Kind::Clip : Kind::NoClip};
    if (rect) c.rect = *rect;
    Push(c);
}

void DrawList::Fill(const SDL_Rect& rect, SDL_Color color) {
    Command c{Kind::Fill};
    c.rect = rect;
    c.color = color;
    Push(c);
}

void DrawList::SetTarget(SDL_Texture* target) {
    Command c{Kind::Target};
    c.texture = target;
    Push(c);
}

void DrawList::Begin() {
    Flush();
    verts_.clear();
    idx_.clear();
    commands_.clear();
    texture_ = nullptr;
    batchIndex_ = 0;
    recording_ = true;
}

uint64_t DrawList::Hash(uint64_t salt) const {
    Hasher h;
    h.Wide(salt);
    for (const Command& c : commands_) {
        h.Word(uint32_t(c.kind));
        if (c.texture) {
            auto it = serials_.find(c.texture);
            h.Wide(it != serials_.end() ? it->second : reinterpret_cast<uintptr_t>(c.texture));
        } else {
            h.Word(0);
        }
        h.Word(uint32_t(c.firstIndex));
        h.Word(uint32_t(c.indexCount));
        h.Bytes(&c.rect, sizeof c.rect);
        h.Bytes(&c.color, sizeof c.color);
    }
    h.Bytes(verts_.data(), verts_.size() * sizeof(SDL_Vertex));
    h.Bytes(idx_.data(), idx_.size() * sizeof(int));
    return h.h;
}

bool DrawList::End(uint64_t salt, bool force) {
    Flush();
    recording_ = false;
    uint64_t hash = Hash(salt);
    bool draw = force || hash != lastHash_;
    if (draw) {
        size_t hidden = HiddenBefore();
        bool onScreen = true;
        for (size_t i = 0; i < commands_.size(); ++i) {
            const Command& c = commands_[i];
            if (c.kind == Kind::Target) onScreen = c.texture == nullptr;
            bool paints = c.kind == Kind::Geometry || c.kind == Kind::Fill;
            if (i < hidden && onScreen && paints) continue;
            Run(c);
        }
        lastHash_ = hash;
    }
    verts_.clear();
    idx_.clear();
    commands_.clear();
    texture_ = nullptr;
    batchIndex_ = 0;
    DestroyRetired();
    return draw;
}

size_t DrawList::HiddenBefore() const {
    // The screen is the target and nothing clips when a frame starts (Graphics::RenderFrame).
    SDL_Renderer* r = Graphics::renderer();
    int w = 0, h = 0;
    if (!r || SDL_GetRendererOutputSize(r, &w, &h) != 0) return 0;
    const SDL_Rect screen{0, 0, w, h};
    SDL_Rect clip = screen;
    bool onScreen = true;
    size_t cover = 0;
    for (size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        switch (c.kind) {
            case Kind::Target:
                onScreen = c.texture == nullptr;
                break;
            case Kind::Clip:
                if (onScreen) clip = c.rect;
                break;
            case Kind::NoClip:
                if (onScreen) clip = screen;
                break;
            case Kind::Fill: {
                SDL_Rect painted;
                if (onScreen && SDL_IntersectRect(&c.rect, &clip, &painted) && painted.x <= 0 &&
                    painted.y <= 0 && painted.x + painted.w >= w && painted.y + painted.h >= h)
                    cover = i;
                break;
            }
            case Kind::Geometry:
                break;
        }
    }
    return cover;
}

void DrawList::NoteTexture(SDL_Texture* t) {
    if (t) serials_[t] = nextSerial_++;
}

void DrawList::Retire(SDL_Texture* t) {
    if (!t) return;
    if (recording_) {
        retired_.push_back(t);
        return;
    }
    if (texture_ == t) Flush();
    serials_.erase(t);
    SDL_DestroyTexture(t);
}

void DrawList::DestroyRetired() {
    for (SDL_Texture* t : retired_) {
        serials_.erase(t);
        SDL_DestroyTexture(t);
    }
    retired_.clear();
}

void DrawList::Forget() {
    verts_.clear();
    idx_.clear();
    commands_.clear();
    retired_.clear();
    serials_.clear();
    texture_ = nullptr;
    batchIndex_ = 0;
    recording_ = false;
    lastHash_ = 0;
}

}  // namespace tl
