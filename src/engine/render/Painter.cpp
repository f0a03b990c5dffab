/*
 * Lets UI code draw in logical coordinates by turning quads, triangles, sprites and text into
 * pixel geometry for the shared DrawList. RunPasses calls the registered passes by order, unwinds
 * leftover clips after each and flushes the list once at the end. Out and LogicalToOutput hold the
 * same mapping, one for single points and one as a matrix for sprites, so they must change
 * together.
 */
#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/Texture.h"

namespace tl {
namespace {

struct PassEntry {
    int id, order;
    Painter::Pass fn;
};

std::vector<PassEntry>& Passes() {
    static std::vector<PassEntry> p;
    return p;
}
int gNextPass = 1;
// Each entry is already cut by those below it, so the top one alone is the current clip.
std::vector<SDL_Rect> gClips;

inline SDL_FPoint Out(glm::vec2 p) {
    float k = Graphics::pixelScale();
    // Pixel rows run downward, so y is flipped: at scale 0.5 and output height 540, logical (100,
    // 1080) becomes (50, 0).
    return {p.x * k, Graphics::outputHeight() - p.y * k};
}

SDL_Texture* Native(const Texture* t) {
    if (!t || !Graphics::renderer()) return nullptr;
    return const_cast<Texture*>(t)->Native(Graphics::renderer(), Graphics::generation());
}

inline SDL_Color C8(Color c) { return {c.R8(), c.G8(), c.B8(), c.A8()}; }

glm::mat4 LogicalToOutput() {
    float k = Graphics::pixelScale();
    glm::mat4 m(1);
    m[0][0] = k;
    m[1][1] = -k;
    m[3][1] = float(Graphics::outputHeight());
    return m;
}

// The sprite over the rectangle r (x, y: bottom-left corner; z, w: size) of the space toPixel maps out.
SpriteDraw RectDraw(const Sprite& s, const glm::mat4& toPixel, const glm::vec4& r, Color c, bool sliced,
                    const Material* m) {
    SpriteDraw d;
    d.sprite = &s;
    d.toPixel = toPixel;
    d.color = c;
    d.sliced = sliced;
    d.size = {r.z, r.w};
    // A sprite of 100 pixels per unit gets 1, one of 50 gets 2.
    d.unitsPerPixel = 100.f / s.pixelsPerUnit;
    d.material = m;
    d.hasRect = true;
    d.rectMin = {r.x, r.y};
    return d;
}

}  // namespace

int Painter::AddPass(int order, Pass pass) {
    auto& p = Passes();
    PassEntry e{gNextPass++, order, std::move(pass)};
    // upper_bound puts a pass behind those of equal order, so ties run in the order they were
    // added.
    auto pos =
        std::upper_bound(p.begin(), p.end(), order, [](int o, const PassEntry& x) { return o < x.order; });
    p.insert(pos, std::move(e));
    return gNextPass - 1;
}

void Painter::RemovePass(int id) {
    std::erase_if(Passes(), [&](const PassEntry& e) { return e.id == id; });
}

void Painter::RunPasses() {
    // With the copy, a pass added during the round first runs in the next one, and a pass removed
    // before its turn still runs in this one.
    auto passes = Passes();  // a pass may add or remove passes
    for (auto& p : passes) {
        p.fn();
        while (!gClips.empty()) PopClip();
    }
    DrawList::Single().Flush();
}

void Painter::Triangles(const Texture* t, const PaintVertex* v, int n, const int* idx, int m) {
    if (!Graphics::renderer() || n <= 0) return;
    static std::vector<SDL_Vertex> tmp;
    tmp.resize(n);
    for (int i = 0; i < n; ++i) tmp[i] = {Out(v[i].position), C8(v[i].color), {v[i].uv.x, v[i].uv.y}};
    DrawList::Single().Add(Native(t), tmp.data(), n, idx, m);
}

void Painter::Quad(const Texture* t, const glm::vec4& r, Color c, const glm::vec4& uv) {
    glm::vec2 corners[4] = {{r.x, r.y}, {r.x + r.z, r.y}, {r.x + r.z, r.y + r.w}, {r.x, r.y + r.w}};
    Quad(t, corners, c, uv);
}

void Painter::Quad(const Texture* t, const glm::vec2 corners[4], Color c, const glm::vec4& uv) {
    if (!Graphics::renderer() || c.a <= 0) return;
    SDL_FPoint p[4] = {Out(corners[0]), Out(corners[1]), Out(corners[2]), Out(corners[3])};
    // uv runs from the picture's top-left (x, y) to its bottom-right (z, w); corners start at the
    // bottom-left, hence uv.w first.
    SDL_FPoint tc[4] = {{uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}};
    DrawList::Single().Quad(Native(t), p, tc, C8(c));
}

void Painter::Sprite(const tl::Sprite& s, const glm::vec4& r, Color c, bool sliced, const Material* m,
                     bool fx, bool fy) {
    SpriteDraw d = RectDraw(s, LogicalToOutput(), r, c, sliced, m);
    d.flipX = fx;
    d.flipY = fy;
    EmitSprite(d);
}

void Painter::Sprite(const tl::Sprite& s, const glm::mat4& localToScreen, const glm::vec4& r, Color c,
                     bool sliced, const Material* m) {
    EmitSprite(RectDraw(s, LogicalToOutput() * localToScreen, r, c, sliced, m));
}

void Painter::Text(const TextBlock& b, const glm::vec4& r, float alpha) {
    if (!b.texture || b.width <= 0) return;
    int a = static_cast<int>(b.alignment);
    // The alignment value counts across three columns, then down the rows: 5 gives hx 1 and vy
    // 0.5, right and middle.
    float hx = (a % 3) * 0.5f, vy = (a / 3) * 0.5f;
    float x = std::round(r.x + (r.z - b.width) * hx);
    // In a rectangle 100 high at y 0, a block 20 high with vy 0.5 has its top at 60 and its bottom
    // at 40.
    float top = std::round(r.y + r.w - (r.w - b.height) * vy);
    Quad(b.texture.get(), glm::vec4(x, top - b.height, float(b.width), float(b.height)),
         Color{1, 1, 1, alpha});
}

void Painter::PushClip(const glm::vec4& r) {
    float k = Graphics::pixelScale();
    SDL_Rect c{int(std::floor(r.x * k)), int(std::floor(Graphics::outputHeight() - (r.y + r.w) * k)),
               int(std::ceil(r.z * k)), int(std::ceil(r.w * k))};
    if (!gClips.empty()) {
        SDL_Rect out;
        // Clips that do not meet are stored with zero size, so clips pushed inside them come out
        // empty too.
        if (!SDL_IntersectRect(&c, &gClips.back(), &out)) out = {c.x, c.y, 0, 0};
        c = out;
    }
    gClips.push_back(c);
    // An empty rectangle in SDL means "no clip"; keep a 1-pixel one off-screen instead.
    SDL_Rect use = c.w > 0 && c.h > 0 ? c : SDL_Rect{-10, -10, 1, 1};
    DrawList::Single().SetClip(&use);
}

void Painter::PopClip() {
    if (gClips.empty()) return;
    gClips.pop_back();
    DrawList::Single().SetClip(gClips.empty() ? nullptr : &gClips.back());
}

}  // namespace tl
