#pragma once
// Painter: drawing in logical screen pixels (origin bottom-left, y up) after the cameras, for the UI.
//
//     int id = Painter::AddPass(100, [] { ... Painter::Quad(...); Painter::Text(...); });
//
// A pass runs every frame in World's Render phase, after every camera, in order of `order`. Calls are
// only valid inside a pass. Textures are drawn with alpha blending; colours are multiplied in.
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Text.h"

namespace tl {

class Texture;
class Sprite;
class Material;

struct PaintVertex {
    glm::vec2 position;  // logical screen pixels
    Color color = Color::White();
    glm::vec2 uv{0};  // 0..1 over the texture, v down
};

class Painter {
public:
    using Pass = std::function<void()>;
    static int AddPass(int order, Pass pass);
    static void RemovePass(int id);

    // Triangles; texture may be null for plain colour.
    static void Triangles(const Texture* texture, const PaintVertex* vertices, int count, const int* indices,
                          int indexCount);
    // A textured quad over rect (x, y, width, height), uv rect (u0, v0, u1, v1; v down; default whole).
    static void Quad(const Texture* texture, const glm::vec4& rect, Color color,
                     const glm::vec4& uv = {0, 0, 1, 1});
    // Quad with free corners (bottom-left, bottom-right, top-right, top-left): rotated UI.
    static void Quad(const Texture* texture, const glm::vec2 corners[4], Color color,
                     const glm::vec4& uv = {0, 0, 1, 1});
    static void Rect(const glm::vec4& rect, Color color) { Quad(nullptr, rect, color); }
    // A sprite stretched over rect; sliced keeps its borders (in screen pixels); the material's effects
    // (grey-out, scrolling, progress grid, _Color) apply.
    static void Sprite(const tl::Sprite& sprite, const glm::vec4& rect, Color color, bool sliced = false,
                       const Material* material = nullptr, bool flipX = false, bool flipY = false);
    // A sprite through a full transform: local (pixel) space -> logical screen; rect in local space.
    static void Sprite(const tl::Sprite& sprite, const glm::mat4& localToScreen, const glm::vec4& rect,
                       Color color, bool sliced = false, const Material* material = nullptr);
    // Shaped text (TextLayout/TextCache) placed in rect by the block's alignment; color's alpha fades it
    // (its RGB was baked into the block).
    static void Text(const TextBlock& block, const glm::vec4& rect, float alpha = 1);
    // Clip rectangle in logical pixels; everything drawn after it is cut to it. Nested clips intersect.
    static void PushClip(const glm::vec4& rect);
    static void PopClip();

    // Graphics::RenderFrame runs the passes.
    static void RunPasses();
};

}  // namespace tl
