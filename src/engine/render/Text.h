#pragma once
// Text shaping with SDL2_ttf and the CJK face (WenQuanYi Micro Hei: Latin and Chinese in one font).
//
// TextLayout::Build turns UTF-8 into a texture: lines broken at '\n', wrapped at maxWidth by words for
// Latin and by characters for CJK, aligned per line, with rich tags when richText is on:
//   <color=#RRGGBB> / <color=#RRGGBBAA> / <color=red> ... </color>, <size=N> ... </size>, <b> ... </b>,
//   <i> ... </i>. An unknown or broken tag is shown as text.
// The block's pixels carry the style colour (and tag colours), so a fade changes only the vertex alpha.
// TextCache keeps the last block and rebuilds only when the text or the style changes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Reflect.h"

namespace tl {

class Texture;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
// Written by name in prefab JSON ("MiddleCenter") or by number. Declared beside the enum so that every
// field of this type, world text and UI alike, reads the same way.
TL_DECLARE_FIELD_IO(TextAnchor);

struct TextStyle {
    int fontSize = 32;  // pixels
    Color color = Color::White();
    bool bold = false;
    bool italic = false;
    bool richText = true;
    float maxWidth = 0;  // pixels; 0: no wrapping
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool operator==(const TextStyle& o) const {
        return fontSize == o.fontSize && color.r == o.color.r && color.g == o.color.g &&
               color.b == o.color.b && bold == o.bold && italic == o.italic && richText == o.richText &&
               maxWidth == o.maxWidth && lineSpacing == o.lineSpacing && alignment == o.alignment;
    }
};

struct TextBlock {
    std::shared_ptr<Texture> texture;  // nullptr for empty text
    int width = 0, height = 0;         // pixels
    int lines = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

class TextLayout {
public:
    static std::shared_ptr<TextBlock> Build(std::string_view utf8, const TextStyle& style);
    // Size in pixels without making a texture.
    static void Measure(std::string_view utf8, const TextStyle& style, int& width, int& height);
    // The text without rich tags (what a reader sees).
    static std::string StripTags(std::string_view utf8);
    static bool SetFontFile(const std::string& path);
    // Closes every open font and SDL_ttf; the next text opens what it needs again. The host calls it
    // at shutdown; a process that does not closes them when it exits.
    static void CloseFonts();
    static const std::string& fontFile();
    // How many times text was shaped (tests and benchmarks check caching with it).
    static uint64_t buildCount();
};

class TextCache {
public:
    // The block for this text and style; shaped again only when either differs from last time.
    const std::shared_ptr<TextBlock>& Get(std::string_view utf8, const TextStyle& style);
    void Invalidate() { valid_ = false; }
    uint64_t builds() const { return builds_; }

private:
    std::string text_;
    TextStyle style_;
    std::shared_ptr<TextBlock> block_;
    bool valid_ = false;
    uint64_t builds_ = 0;
};

}  // namespace tl
