/*
 * Checks how marked-up text becomes plain text, wrapped lines and pixels, and when a cached layout
 * is built again. No scene or renderer is set up: TextLayout turns a string and a TextStyle into a
 * layout whose texture is read directly, and TextCache hands back the same layout until its input
 * changes.
 */
#include <gtest/gtest.h>

#include "engine/render/Text.h"
#include "engine/render/Texture.h"

namespace tl {
namespace {

// A known tag is removed only if its value parses: GG is not hex, so that pair stays whole, while
// an unclosed b tag is still dropped.
TEST(TextLayout, StripsKnownTagsAndKeepsBrokenOnes) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"<color=#FF0000>red</color> plain", "red plain"},
        {"<color=#11223344>a</color><size=40>b</size><b>c</b><i>d</i>", "abcd"},
        {"<color=red>named</color>", "named"},
        {"a < b and <unknown>x</unknown>", "a < b and <unknown>x</unknown>"},
        {"<color=#GG0000>bad</color>", "<color=#GG0000>bad</color>"},
        {"<b>unclosed", "unclosed"},
        {"中文<b>粗体</b>", "中文粗体"},
    };
    for (auto& c : cases) EXPECT_EQ(TextLayout::StripTags(c.in), c.out) << c.in;
}

TEST(TextLayout, WrapsLatinByWordsAndChineseByCharacters) {
    TextStyle st;
    st.fontSize = 30;
    int w1, h1;
    TextLayout::Measure("one", st, w1, h1);
    ASSERT_GT(w1, 0);
    st.maxWidth = 200;
    auto latin = TextLayout::Build("alpha beta gamma delta epsilon", st);
    EXPECT_GT(latin->lines, 1);
    EXPECT_LE(latin->width, 202);
    // This string has no spaces, so it can wrap only if lines may break between characters.
    auto cjk = TextLayout::Build("深海里有很多很多漂亮的鱼和贝壳", st);
    EXPECT_GT(cjk->lines, 1);
    EXPECT_LE(cjk->width, 202);
    st.maxWidth = 0;
    auto one = TextLayout::Build("深海里有很多很多漂亮的鱼和贝壳", st);
    EXPECT_EQ(one->lines, 1);
    auto two = TextLayout::Build("first\nsecond", st);
    EXPECT_EQ(two->lines, 2);
    EXPECT_GT(two->height, one->height);
}

TEST(TextLayout, RichColoursAndSizesReachThePixels) {
    TextStyle st;
    st.fontSize = 40;
    st.color = {1, 1, 1, 1};
    auto b = TextLayout::Build("<color=#00FF00>GG</color>WW<size=80>B</size>", st);
    ASSERT_TRUE(b->texture);
    int green = 0, white = 0;
    for (int y = 0; y < b->height; ++y)
        for (int x = 0; x < b->width; ++x) {
            Color c = b->texture->GetPixel(x, y);
            // Skips the empty background and soft glyph edges, so that only solid strokes are
            // counted.
            if (c.a < 0.9f) continue;
            green += c.g > 0.9f && c.r < 0.1f;
            white += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
        }
    EXPECT_GT(green, 30);
    EXPECT_GT(white, 30);
    int hSmall, wSmall, hBig, wBig;
    TextLayout::Measure("B", st, wSmall, hSmall);
    TextLayout::Measure("<size=80>B</size>", st, wBig, hBig);
    EXPECT_GT(hBig, hSmall * 3 / 2);
    // Empty text still gives a layout, only without a texture, so callers must check the texture
    // before using it.
    EXPECT_EQ(TextLayout::Build("", st)->texture, nullptr);
}

TEST(TextCache, RebuildsOnlyOnChange) {
    TextCache cache;
    TextStyle st;
    auto first = cache.Get("hello", st).get();
    EXPECT_EQ(cache.Get("hello", st).get(), first);
    EXPECT_EQ(cache.builds(), 1u);
    // The new size causes the second build and the new text the third.
    st.fontSize = 20;
    cache.Get("hello", st);
    cache.Get("hello!", st);
    EXPECT_EQ(cache.builds(), 3u);
    st.color.a = 0.2f;  // alpha is applied at draw time
    cache.Get("hello!", st);
    EXPECT_EQ(cache.builds(), 3u);
}

}  // namespace
}  // namespace tl
