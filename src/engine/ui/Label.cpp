/*
 * Draws text as one textured quad and measures it for layout. Style gathers the fields into the
 * TextStyle that measuring and painting share, so both work from the same settings. Paint first
 * settles the size with BestFitSize, then takes the shaped block from cache_ and aligns it in the
 * rectangle.
 */
#include "engine/ui/Label.h"
#include "engine/core/Node.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/ui/MethodRegistry.h"
#include "engine/ui/RectTransform.h"

namespace tl {

TL_REGISTER_COMPONENT(Label);
TL_REGISTER_METHOD(Label, SetText);

void Label::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r("text", text);
    r("fontSize", fontSize);
    r("alignment", alignment);
    r("richText", richText);
    r("wrap", wrap);
    r("bestFit", bestFit);
    r("minSize", minSize);
    r("lineSpacing", lineSpacing);
    r("bold", bold);
    r("italic", italic);
    r("font", font);
}

std::string Label::plainText() const { return richText ? TextLayout::StripTags(text) : text; }

TextStyle Label::Style(float width, int size) const {
    TextStyle s;
    s.fontSize = std::max(1, size);
    s.color = color;
    s.color.a = 1;  // alpha goes on the vertices so fades do not reshape
    s.bold = bold;
    s.italic = italic;
    s.richText = richText;
    // 0 means no wrapping, so a wrapped label in an empty rectangle asks for width 1 to stay
    // wrapped.
    s.maxWidth = wrap ? std::max(1.f, width) : 0;
    s.lineSpacing = lineSpacing;
    s.alignment = alignment;
    return s;
}

int Label::BestFitSize(const glm::vec4& r) {
    if (!bestFit) return fontSize;
    glm::vec2 sz(r.z, r.w);
    if (fitSize_ > 0 && fitText_ == text && fitRect_ == sz && fitFor_ == fontSize) return fitSize_;
    // Binary search for the largest size that fits, assuming smaller text needs no more room. From
    // 10 to 32 it tries 21, then 27 if that fits or 15 if not. best starts at the lowest size,
    // which is returned even when nothing fits; a minSize above fontSize is lowered to it.
    int lo = std::max(1, std::min(minSize, fontSize)), hi = fontSize, best = lo;
    while (lo <= hi) {
        int mid = (lo + hi) / 2, w = 0, h = 0;
        TextLayout::Measure(text, Style(r.z, mid), w, h);
        // Half a pixel of slack lets a text 100 wide fit a rectangle of 99.6.
        if (w <= r.z + 0.5f && h <= r.w + 0.5f) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    fitSize_ = best;
    fitText_ = text;
    fitRect_ = sz;
    fitFor_ = fontSize;
    return best;
}

glm::vec2 Label::PreferredSize() const {
    int w = 0, h = 0;
    TextLayout::Measure(text, Style(0, fontSize), w, h);
    if (wrap) {
        auto* rt = rectTransform();
        float width = rt ? rt->size().x : 0;
        // The second measurement replaces only the height. A text 300 wide in a 100 wide label
        // still reports width 300, with the height of its wrapped lines.
        if (width > 0 && w > width) {
            int w2 = 0;
            TextLayout::Measure(text, Style(width, fontSize), w2, h);
        }
    }
    return {float(w), float(h)};
}

void Label::Paint(const glm::mat4& m, const glm::vec4& r, float alpha) {
    float a = color.a * alpha;
    if (a <= 0 || text.empty()) return;
    const auto& block = cache_.Get(text, Style(r.z, BestFitSize(r)));
    if (!block || !block->texture) return;
    int an = static_cast<int>(alignment);
    // Anchors run three to a row from the top: the remainder picks the column, the quotient the
    // row. Value 4 gives 0.5 and 0.5, so a 100x40 block in a 200x100 rectangle starts 50 from the
    // left, with its top 30 below the upper edge.
    float hx = (an % 3) * 0.5f, vy = (an / 3) * 0.5f;
    float bw = float(block->width), bh = float(block->height);
    float x = r.x + (r.z - bw) * hx;
    float top = r.y + r.w - (r.w - bh) * vy;
    glm::vec2 q[4] = {glm::vec2(m * glm::vec4(x, top - bh, 0, 1)),
                      glm::vec2(m * glm::vec4(x + bw, top - bh, 0, 1)),
                      glm::vec2(m * glm::vec4(x + bw, top, 0, 1)), glm::vec2(m * glm::vec4(x, top, 0, 1))};
    // Whole pixels keep unscaled text sharp.
    glm::vec2 snap = glm::vec2(std::round(q[0].x), std::round(q[0].y)) - q[0];
    // One shift for all four corners, so the block keeps its size and shape.
    for (auto& p : q) p += snap;
    Painter::Quad(block->texture.get(), q, Color{tint.r, tint.g, tint.b, a * tint.a});
}

}  // namespace tl
