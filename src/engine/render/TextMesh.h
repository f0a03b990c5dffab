#pragma once
// TextMesh: a text label in the world (rich text as in Text.h). fontSize is the glyph size in pixels;
// at characterSize 1, 100 of those pixels make one world unit. anchor places the block on the node.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Text.h"

namespace tl {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

class TextMesh : public Renderer {
    TL_COMPONENT_TYPE(TextMesh)
    std::string text;
    int fontSize = 48;
    float characterSize = 1;
    Color color = Color::White();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    bool richText = true;
    bool bold = false;
    float lineSpacing = 1;
    float maxWidth = 0;  // world units; 0: no wrapping

    void Render(const RenderContext& ctx) override;
    const TextCache& cache() const { return cache_; }
    void Reflect(Reflector& r) override {
        Renderer::Reflect(r);
        r("text", text);
        r("fontSize", fontSize);
        r("characterSize", characterSize);
        r("color", color);
        r("anchor", anchor);
        r("alignment", alignment);
        r("richText", richText);
        r("bold", bold);
        r("lineSpacing", lineSpacing);
        r("maxWidth", maxWidth);
    }

private:
    TextCache cache_;
};

}  // namespace tl
