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

// Texels at most this far in from a picture's edge may be left out of its opaque part: a picture drawn
// at a fraction of its size has a last row or column only partly covered.
constexpr int kOpaqueEdge = 2;

// The texels of a picture with no transparency: all of them, or all but a thin edge, or none.
SDL_Rect OpaqueTexels(const SDL_Surface* s) {
    if (!s || s->w <= 0 || s->h <= 0) return {};
    if (!s->format->Amask) return {0, 0, s->w, s->h};
    if (s->format->BytesPerPixel != 4 || SDL_MUSTLOCK(s)) return {};
    const uint32_t amask = s->format->Amask;
    auto opaque = [&](int x, int y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        return (row[x] & amask) == amask;
    };
    auto column = [&](int x, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            if (!opaque(x, y)) return false;
        return true;
    };
    auto row = [&](int y, int x0, int x1) {
        for (int x = x0; x < x1; ++x)
            if (!opaque(x, y)) return false;
        return true;
    };
    int x0 = 0, y0 = 0, x1 = s->w, y1 = s->h;
    // Columns first, leaving out the rows of the edge, then rows within the columns kept.
    int ry0 = std::min(kOpaqueEdge, s->h), ry1 = std::max(ry0, s->h - kOpaqueEdge);
    while (x0 < x1 && x0 < kOpaqueEdge && !column(x0, ry0, ry1)) ++x0;
    while (x1 > x0 && s->w - x1 < kOpaqueEdge && !column(x1 - 1, ry0, ry1)) --x1;
    while (y0 < y1 && y0 < kOpaqueEdge && !row(y0, x0, x1)) ++y0;
    while (y1 > y0 && s->h - y1 < kOpaqueEdge && !row(y1 - 1, x0, x1)) --y1;
    for (int y = y0; y < y1; ++y)
        if (!row(y, x0, x1)) return {};
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// Whether the rectangles together reach every pixel of the w x h screen.
bool CoverScreen(const std::vector<SDL_Rect>& rects, int w, int h, std::vector<int>& ys,
                 std::vector<std::pair<int, int>>& spans) {
    uint64_t area = 0;
    for (const SDL_Rect& r : rects) area += uint64_t(r.w) * uint64_t(r.h);
    if (area < uint64_t(w) * uint64_t(h)) return false;
    ys.assign({0, h});
    for (const SDL_Rect& r : rects) ys.push_back(r.y), ys.push_back(r.y + r.h);
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (size_t k = 0; k + 1 < ys.size(); ++k) {
        int ya = ys[k], yb = ys[k + 1];
        if (yb <= 0 || ya >= h) continue;
        spans.clear();
        for (const SDL_Rect& r : rects)
            if (r.y <= ya && r.y + r.h >= yb) spans.push_back({r.x, r.x + r.w});
        std::sort(spans.begin(), spans.end());
        int reach = 0;
        for (auto [a, b] : spans) {
            if (a > reach) break;
            reach = std::max(reach, b);
        }
        if (reach < w) return false;
    }
    return true;
}

}  // namespace

const DrawList::TextureInfo* DrawList::Info(SDL_Texture* t) const {
    if (!t) return nullptr;
    auto it = serials_.find(t);
    return it != serials_.end() ? &it->second : nullptr;
}

uint64_t DrawList::Serial(SDL_Texture* t) const {
    const TextureInfo* info = Info(t);
    return info ? info->serial : reinterpret_cast<uintptr_t>(t);
}

bool DrawList::OpaqueAt(const TextureInfo* info, bool textured, float u0, float v0, float u1, float v1) {
    if (!textured) return true;
    if (!info || info->opaque.w <= 0 || info->opaque.h <= 0) return false;
    // The texels a filtered picture reads there, with a texel to spare on each side.
    auto reach = [](float a, float b, int size, int& lo, int& hi) {
        lo = std::clamp(int(std::floor(std::min(a, b) * float(size))) - 1, 0, size);
        hi = std::clamp(int(std::ceil(std::max(a, b) * float(size))) + 1, 0, size);
    };
    int x0, x1, y0, y1;
    reach(u0, u1, info->w, x0, x1);
    reach(v0, v1, info->h, y0, y1);
    const SDL_Rect& o = info->opaque;
    return x0 >= o.x && x1 <= o.x + o.w && y0 >= o.y && y1 <= o.y + o.h;
}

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
    if (!batchOpaque_) return;
    float u0 = 1e30f, v0 = 1e30f, u1 = -1e30f, v1 = -1e30f;
    for (int i = 0; i < n; ++i) {
        if (v[i].color.a != 255) {
            batchOpaque_ = false;
            return;
        }
        u0 = std::min(u0, v[i].tex_coord.x), u1 = std::max(u1, v[i].tex_coord.x);
        v0 = std::min(v0, v[i].tex_coord.y), v1 = std::max(v1, v[i].tex_coord.y);
    }
    batchOpaque_ = OpaqueAt(Info(t), t != nullptr, u0, v0, u1, v1);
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
    if (batchOpaque_) NoteOpaque(t, v, axisAligned && !turned, c.a == 255);
}

void DrawList::NoteOpaque(SDL_Texture* t, const SDL_Vertex v[4], bool rect, bool fullAlpha) {
    if (!fullAlpha) {
        batchOpaque_ = false;
        return;
    }
    // Only the part of the picture on the screen counts; a render target's size is not known here.
    float s0 = 0, s1 = 1, f0 = 0, f1 = 1;
    int outW = Graphics::outputWidth(), outH = Graphics::outputHeight();
    const SDL_FPoint &a = v[0].position, &b = v[1].position, &d = v[3].position;
    bool onScreen = true;
    if (rect && !onTarget_ && outW > 0 && outH > 0) {
        bool sAlongX = a.x != b.x;
        onScreen = sAlongX
                       ? Inside(a.x, b.x, 0, float(outW), s0, s1) && Inside(a.y, d.y, 0, float(outH), f0, f1)
                       : Inside(a.y, b.y, 0, float(outH), s0, s1) && Inside(a.x, d.x, 0, float(outW), f0, f1);
    }
    if (!onScreen) return;  // paints nothing
    SDL_FPoint uv[4] = {v[0].tex_coord, v[1].tex_coord, v[2].tex_coord, v[3].tex_coord};
    float u0 = 1e30f, v0 = 1e30f, u1 = -1e30f, v1 = -1e30f;
    for (float s : {s0, s1})
        for (float f : {f0, f1}) {
            SDL_FPoint q = Along(uv, s, f);
            u0 = std::min(u0, q.x), u1 = std::max(u1, q.x);
            v0 = std::min(v0, q.y), v1 = std::max(v1, q.y);
        }
    if (!OpaqueAt(Info(t), t != nullptr, u0, v0, u1, v1)) {
        batchOpaque_ = false;
        return;
    }
    if (!rect || onTarget_) return;
    // The pixels whose centres it holds for sure, and on the screen.
    float x0 = std::min({a.x, b.x, d.x}), x1 = std::max({a.x, b.x, d.x});
    float y0 = std::min({a.y, b.y, d.y}), y1 = std::max({a.y, b.y, d.y});
    SDL_Rect cover{int(std::ceil(x0)), int(std::ceil(y0)), int(std::floor(x1)) - int(std::ceil(x0)),
                   int(std::floor(y1)) - int(std::ceil(y0))};
    const SDL_Rect screen{0, 0, outW, outH};
    if (!SDL_IntersectRect(&cover, &screen, &cover)) return;
    if (uint64_t(cover.w) * uint64_t(cover.h) > uint64_t(batchCover_.w) * uint64_t(batchCover_.h))
        batchCover_ = cover;
}

void DrawList::DrawBatch(SDL_Texture* t, int firstVertex, int firstIndex, int indexCount, bool opaque) {
    SDL_Renderer* r = Graphics::renderer();
    if (!r || indexCount <= 0) return;
    // What is opaque throughout comes out the same blended or not, and a GPU's or the GL rasteriser's
    // blending reads every pixel under it. SDL's software renderer copies such pictures another way
    // unblended (scaled without its own blending's sampling), so there they stay blended.
    bool unblended = opaque && !software_;
    // Untextured geometry blends by the renderer's draw mode, which the fills leave at NONE.
    if (!t) SDL_SetRenderDrawBlendMode(r, unblended ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (t && unblended) {
        SDL_GetTextureBlendMode(t, &mode);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    }
    SDL_RenderGeometry(r, t, verts_.data() + firstVertex, static_cast<int>(verts_.size()) - firstVertex,
                       idx_.data() + firstIndex, indexCount);
    if (t && unblended) SDL_SetTextureBlendMode(t, mode);
    ++calls_;
    if (opaque) ++opaqueCalls_;
}

void DrawList::Flush() {
    int end = static_cast<int>(idx_.size());
    bool opaque = batchOpaque_;
    SDL_Rect cover = opaque ? batchCover_ : SDL_Rect{};
    batchOpaque_ = true;
    batchCover_ = SDL_Rect{};
    if (recording_) {
        if (end > batchIndex_) {
            Command c{Kind::Geometry};
            c.texture = texture_;
            c.firstIndex = batchIndex_;
            c.indexCount = end - batchIndex_;
            c.opaque = opaque;
            c.cover = cover;
            commands_.push_back(c);
        }
        batchIndex_ = end;
        return;
    }
    DrawBatch(texture_, 0, 0, end, opaque);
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
            DrawBatch(c.texture, 0, c.firstIndex, c.indexCount, c.opaque);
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
    onTarget_ = target != nullptr;
}

void DrawList::Begin() {
    Flush();
    verts_.clear();
    idx_.clear();
    commands_.clear();
    texture_ = nullptr;
    batchIndex_ = 0;
    batchOpaque_ = true;
    batchCover_ = SDL_Rect{};
    onTarget_ = false;
    recording_ = true;
}

uint64_t DrawList::Hash(uint64_t salt) const {
    Hasher h;
    h.Wide(salt);
    for (const Command& c : commands_) {
        h.Word(uint32_t(c.kind));
        if (c.texture) {
            h.Wide(Serial(c.texture));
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

bool DrawList::Compare(uint64_t salt, bool force, bool& whole) {
    Flush();
    recording_ = false;
    planned_ = true;
    planHash_ = Hash(salt);
    planChanged_ = force || planHash_ != lastHash_;
    planWhole_ = true;
    whole = true;
    if (!planChanged_) return false;
    planHidden_ = HiddenBefore();
    piecesOk_ = false;
    if (!partial_) return true;
    SDL_Renderer* r = Graphics::renderer();
    if (!r || SDL_GetRendererOutputSize(r, &targetW_, &targetH_) != 0) return true;
    piecesOk_ = CollectPieces(planHidden_, pieces_);
    if (piecesOk_ && !force && lastValid_ && salt == lastSalt_ &&
        Diff(lastPieces_, pieces_, targetW_, targetH_))
        planWhole_ = false;
    whole = planWhole_;
    return true;
}

bool DrawList::End(uint64_t salt, bool force) {
    if (!planned_) {
        bool whole;
        Compare(salt, force, whole);
    }
    planned_ = false;
    if (planChanged_) {
        if (planWhole_) {
            damage_.clear();
            damagedPixels_ = 0;
            if (SDL_Renderer* r = Graphics::renderer()) {
                int w = 0, h = 0;
                if (SDL_GetRendererOutputSize(r, &w, &h) == 0) damagedPixels_ = uint64_t(w) * uint64_t(h);
            }
            bool onScreen = true;
            for (size_t i = 0; i < commands_.size(); ++i) {
                const Command& c = commands_[i];
                if (c.kind == Kind::Target) onScreen = c.texture == nullptr;
                bool paints = c.kind == Kind::Geometry || c.kind == Kind::Fill;
                if (i < planHidden_ && onScreen && paints) continue;
                Run(c);
            }
        } else {
            damagedPixels_ = 0;
            for (const SDL_Rect& d : damage_) {
                RunClipped(planHidden_, d);
                damagedPixels_ += uint64_t(d.w) * uint64_t(d.h);
            }
            if (SDL_Renderer* r = Graphics::renderer()) SDL_RenderSetClipRect(r, nullptr);
        }
        lastHash_ = planHash_;
        lastSalt_ = salt;
        lastPieces_.swap(pieces_);
        lastValid_ = partial_ && piecesOk_;
    }
    verts_.clear();
    idx_.clear();
    commands_.clear();
    texture_ = nullptr;
    batchIndex_ = 0;
    DestroyRetired();
    return planChanged_;
}

namespace {

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}
uint64_t Area(const SDL_Rect& r) { return uint64_t(std::max(0, r.w)) * uint64_t(std::max(0, r.h)); }

}  // namespace

bool DrawList::CollectPieces(size_t from, std::vector<Piece>& out) {
    out.clear();
    const SDL_Rect screen{0, 0, targetW_, targetH_};
    SDL_Rect clip = screen;
    for (size_t i = 0; i < commands_.size(); ++i) {
        Command& c = commands_[i];
        switch (c.kind) {
            case Kind::Target:
                // What a render target receives shows wherever it is drawn: not comparable by place.
                return false;
            case Kind::Clip:
                if (!SDL_IntersectRect(&c.rect, &screen, &clip)) clip = SDL_Rect{0, 0, 0, 0};
                break;
            case Kind::NoClip:
                clip = screen;
                break;
            case Kind::Fill: {
                SDL_Rect box;
                if (i < from || !SDL_IntersectRect(&c.rect, &clip, &box)) break;
                Hasher h;
                h.Word(uint32_t(c.kind));
                h.Bytes(&box, sizeof box);
                h.Bytes(&c.color, sizeof c.color);
                out.push_back({h.h, box});
                break;
            }
            case Kind::Geometry: {
                c.box = SDL_Rect{0, 0, 0, 0};
                if (i < from || clip.w <= 0 || clip.h <= 0) break;
                uint64_t serial = c.texture ? Serial(c.texture) : 0;
                float bx0 = 1e30f, by0 = 1e30f, bx1 = -1e30f, by1 = -1e30f;
                for (int k = c.firstIndex; k + 2 < c.firstIndex + c.indexCount; k += 3) {
                    Hasher h;
                    h.Wide(serial);
                    h.Bytes(&clip, sizeof clip);
                    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
                    for (int j = 0; j < 3; ++j) {
                        const SDL_Vertex& v = verts_[size_t(idx_[size_t(k + j)])];
                        h.Bytes(&v, sizeof v);
                        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
                        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
                    }
                    bx0 = std::min(bx0, x0), by0 = std::min(by0, y0);
                    bx1 = std::max(bx1, x1), by1 = std::max(by1, y1);
                    // A pixel or two beyond the corners for the filtering and rounding at the edges.
                    x0 = std::clamp(std::floor(x0) - 2, -1.f, float(targetW_) + 1);
                    y0 = std::clamp(std::floor(y0) - 2, -1.f, float(targetH_) + 1);
                    x1 = std::clamp(std::ceil(x1) + 2, -1.f, float(targetW_) + 1);
                    y1 = std::clamp(std::ceil(y1) + 2, -1.f, float(targetH_) + 1);
                    SDL_Rect tri{int(x0), int(y0), int(x1 - x0), int(y1 - y0)}, box;
                    if (SDL_IntersectRect(&tri, &clip, &box)) out.push_back({h.h, box});
                }
                if (bx0 <= bx1) {
                    int x0 = int(std::clamp(std::floor(bx0) - 2, -1.f, float(targetW_) + 1));
                    int y0 = int(std::clamp(std::floor(by0) - 2, -1.f, float(targetH_) + 1));
                    int x1 = int(std::clamp(std::ceil(bx1) + 2, -1.f, float(targetW_) + 1));
                    int y1 = int(std::clamp(std::ceil(by1) + 2, -1.f, float(targetH_) + 1));
                    c.box = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
                }
                break;
            }
        }
    }
    return true;
}

bool DrawList::Diff(const std::vector<Piece>& last, const std::vector<Piece>& now, int w, int h) {
    damage_.clear();
    sorted_.resize(last.size());
    for (size_t i = 0; i < last.size(); ++i) sorted_[i] = {last[i].key, uint32_t(i)};
    std::sort(sorted_.begin(), sorted_.end());
    cursor_.assign(sorted_.size(), 0);
    used_.assign(last.size(), 0);
    // The pieces kept undamaged must keep their order: a piece met after one that came later in the
    // last frame is damaged (where it lies, both are repainted in the new order).
    int64_t latest = -1;
    for (const Piece& p : now) {
        auto it = std::lower_bound(sorted_.begin(), sorted_.end(), std::make_pair(p.key, uint32_t(0)));
        int64_t match = -1;
        if (it != sorted_.end() && it->first == p.key) {
            size_t run = size_t(it - sorted_.begin()), k = run + cursor_[run];
            if (k < sorted_.size() && sorted_[k].first == p.key) {
                match = sorted_[k].second;
                ++cursor_[run];
                used_[size_t(match)] = 1;
            }
        }
        if (match < 0 || match < latest)
            AddDamage(p.box);
        else
            latest = match;
    }
    for (size_t i = 0; i < last.size(); ++i)
        if (!used_[i]) AddDamage(last[i].box);
    uint64_t area = 0;
    for (const SDL_Rect& d : damage_) area += Area(d);
    // Repainting apart pays for itself while most of the picture stays (a window copies its canvas to
    // the screen besides, and what is repainted is painted in layers).
    return area * 2 <= uint64_t(w) * uint64_t(h);
}

void DrawList::AddDamage(SDL_Rect r) {
    const SDL_Rect screen{0, 0, targetW_, targetH_};
    if (!SDL_IntersectRect(&r, &screen, &r)) return;
    // Rectangles that touch become one; past kMaxDamage the two whose union wastes least are joined.
    for (;;) {
        bool merged = false;
        for (size_t i = 0; i < damage_.size(); ++i) {
            SDL_Rect grown{damage_[i].x - 4, damage_[i].y - 4, damage_[i].w + 8, damage_[i].h + 8};
            if (SDL_HasIntersection(&grown, &r)) {
                r = Union(r, damage_[i]);
                damage_.erase(damage_.begin() + long(i));
                merged = true;
                break;
            }
        }
        if (!merged) break;
    }
    damage_.push_back(r);
    while (damage_.size() > kMaxDamage) {
        size_t bi = 0, bj = 1;
        uint64_t best = UINT64_MAX;
        for (size_t i = 0; i < damage_.size(); ++i)
            for (size_t j = i + 1; j < damage_.size(); ++j) {
                uint64_t waste = Area(Union(damage_[i], damage_[j])) - Area(damage_[i]) - Area(damage_[j]);
                if (waste < best) best = waste, bi = i, bj = j;
            }
        SDL_Rect u = Union(damage_[bi], damage_[bj]);
        damage_.erase(damage_.begin() + long(bj));
        damage_.erase(damage_.begin() + long(bi));
        AddDamage(u);
    }
}

void DrawList::RunClipped(size_t from, const SDL_Rect& area) {
    SDL_Renderer* r = Graphics::renderer();
    if (!r) return;
    SDL_Rect clip = area;
    bool open = true;
    SDL_RenderSetClipRect(r, &clip);
    for (size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        switch (c.kind) {
            case Kind::Clip:
                open = SDL_IntersectRect(&c.rect, &area, &clip);
                if (open) SDL_RenderSetClipRect(r, &clip);
                break;
            case Kind::NoClip:
                clip = area;
                open = true;
                SDL_RenderSetClipRect(r, &clip);
                break;
            case Kind::Fill:
                if (i >= from && open && SDL_HasIntersection(&c.rect, &clip)) Run(c);
                break;
            case Kind::Geometry:
                if (i >= from && open && SDL_HasIntersection(&c.box, &clip))
                    DrawBatch(c.texture, 0, c.firstIndex, c.indexCount, c.opaque);
                break;
            case Kind::Target:
                break;  // never planned in part
        }
    }
}

size_t DrawList::HiddenBefore() const {
    // The screen is the target and nothing clips when a frame starts (Graphics::RenderFrame).
    SDL_Renderer* r = Graphics::renderer();
    int w = 0, h = 0;
    if (!r || SDL_GetRendererOutputSize(r, &w, &h) != 0) return 0;
    const SDL_Rect screen{0, 0, w, h};
    SDL_Rect clip = screen;
    bool onScreen = true;
    // What each fill and opaque picture paints over whole, in its clip.
    covers_.clear();
    for (size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        SDL_Rect painted;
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
            case Kind::Fill:
                if (onScreen && SDL_IntersectRect(&c.rect, &clip, &painted)) covers_.push_back({i, painted});
                break;
            case Kind::Geometry:
                if (onScreen && c.cover.w > 0 && SDL_IntersectRect(&c.cover, &clip, &painted))
                    covers_.push_back({i, painted});
                break;
        }
    }
    // From the last back: the first command from which on the covers reach every pixel. Small covers
    // are left out (a screen full of buttons would make the search slow, for little to hide).
    coverScratch_.clear();
    const uint64_t small = uint64_t(w) * uint64_t(h) / 256;
    for (size_t k = covers_.size(); k-- > 0 && coverScratch_.size() < kMaxCovers;) {
        const SDL_Rect& r = covers_[k].second;
        if (uint64_t(r.w) * uint64_t(r.h) < small) continue;
        coverScratch_.push_back(r);
        if (CoverScreen(coverScratch_, w, h, coverYs_, coverSpans_)) return covers_[k].first;
    }
    return 0;
}

void DrawList::NoteTexture(SDL_Texture* t, const SDL_Surface* pixels) {
    if (!t) return;
    TextureInfo& info = serials_[t];
    info.serial = nextSerial_++;
    info.w = pixels ? pixels->w : 0;
    info.h = pixels ? pixels->h : 0;
    info.opaque = OpaqueTexels(pixels);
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
    batchOpaque_ = true;
    batchCover_ = SDL_Rect{};
    onTarget_ = false;
    recording_ = false;
    planned_ = false;
    lastHash_ = 0;
    lastValid_ = false;
    lastPieces_.clear();
}

}  // namespace tl
