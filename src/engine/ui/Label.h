#pragma once
// Label: text in the rectangle, plain or rich (<color=#RRGGBB>, <size=N>, <b>, <i>). Shaped once and
// cached until the text, size, colour or width changes.
//
// Prefab: {"type": "Label", "text": "Hello", "fontSize": 36, "color": "#FFFFFF", "alignment": "MiddleCenter",
// "richText": true, "wrap": true, "bestFit": false, "minSize": 14, "lineSpacing": 1, "bold": false}
// wrap false lets lines run past the rectangle; bestFit shrinks the size (down to minSize) until the text
// fits the rectangle.
#include <string>

#include "engine/render/Text.h"
#include "engine/ui/Graphic.h"

namespace tl {

class Label : public Graphic {
    TL_COMPONENT_TYPE(Label)
public:
    Label() { raycastTarget = false; }
    std::string text;
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;
    bool bestFit = false;
    int minSize = 10;
    float lineSpacing = 1;
    bool bold = false;
    bool italic = false;
    // A font file for this label (a language's own face); empty: the game's font.
    std::string font;

    void Reflect(Reflector& r) override;
    void SetText(std::string t) { text = std::move(t); }
    // The text without tags, as a player reads it.
    std::string plainText() const;

    void Paint(const glm::mat4& localToScreen, const glm::vec4& rect, float alpha) override;
    // Unwrapped width; height when wrapped at the current width.
    glm::vec2 PreferredSize() const override;
    // The size used at the last draw (bestFit may lower it).
    int shownFontSize() const { return fitSize_ > 0 ? fitSize_ : fontSize; }
    uint64_t shapeCount() const { return cache_.builds(); }
    // The size bestFit picks for this rectangle (fontSize when bestFit is off); remembered until the
    // text or the rectangle changes.
    int BestFitSize(const glm::vec4& rect);

private:
    TextStyle Style(float width, int size) const;
    TextCache cache_;
    int fitSize_ = 0;
    std::string fitText_;
    glm::vec2 fitRect_{-1};
    int fitFor_ = 0;
};

}  // namespace tl
