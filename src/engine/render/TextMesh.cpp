/*
 * Draws a label as one textured quad. Render gets the shaped block from the component's cache,
 * scales it from pixels to world units, places it by the anchor and maps its corners to screen
 * pixels. The colour is already in the block's pixels, so the quad is white and carries only the
 * alpha. A provider registered at start-up hands the label's text to NodeQuery.
 */
#include "engine/render/TextMesh.h"

#include <SDL.h>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/NodeQuery.h"
#include "engine/render/Texture.h"

namespace tl {
TL_REGISTER_COMPONENT(TextMesh);

namespace {
[[maybe_unused]] const int kTextQuery =
    NodeQuery::AddTextProvider([](const Node* n) -> std::optional<std::string> {
        if (auto* t = n->GetComponent<TextMesh>()) return t->text;
        return std::nullopt;
    });
}  // namespace

void TextMesh::Render(const RenderContext& ctx) {
    if (text.empty() || color.a <= 0) return;
    float unitsPerPx = characterSize / 100.f;
    TextStyle st;
    st.fontSize = fontSize;
    st.color = color;
    st.bold = bold;
    st.richText = richText;
    st.lineSpacing = lineSpacing;
    st.maxWidth = maxWidth > 0 ? maxWidth / unitsPerPx : 0;
    // Left, Center and Right become the three Upper anchors; Build uses only the column.
    st.alignment = static_cast<TextAnchor>(static_cast<int>(alignment));
    const auto& block = cache_.Get(text, st);
    if (!block || !block->texture) return;
    SDL_Texture* tex = block->texture->Native(Graphics::renderer(), Graphics::generation());
    if (!tex) return;
    float w = block->width * unitsPerPx, h = block->height * unitsPerPx;
    int a = static_cast<int>(anchor);
    // MiddleCenter is 4, so column and row are both 1: a 2 x 1 block starts at x -1 with its top
    // at 0.5.
    float x0 = -w * (a % 3) * 0.5f, y1 = h * (a / 3) * 0.5f;  // top edge
    glm::mat4 m = ctx.worldToPixel * node()->worldMatrix();
    auto px = [&](float x, float y) -> SDL_FPoint {
        return {m[0][0] * x + m[1][0] * y + m[3][0], m[0][1] * x + m[1][1] * y + m[3][1]};
    };
    SDL_FPoint p[4] = {px(x0, y1 - h), px(x0 + w, y1 - h), px(x0 + w, y1), px(x0, y1)};
    SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    DrawList::Single().Quad(tex, p, uv, SDL_Color{255, 255, 255, color.A8()});
}

}  // namespace tl
