#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Texture.h"
#include "support/GameFixture.h"

namespace tl {
namespace {

// Tab captions are drawn in white over the tab pictures on every tabbed screen (bag, shop, skins,
// album): both states must leave the caption readable, and the chosen tab must look different.
class TabArtTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AssetStore::SetRoot(test::GameAssets());
    }
};

float Luminance(Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

TEST_F(TabArtTest, WhiteCaptionsReadOnSelectedAndUnselectedTabs) {
    float centre[2] = {};
    int i = 0;
    for (const char* name : {"Image/ui/tab_on", "Image/ui/tab_off"}) {
        auto tex = Texture::Load(name);
        ASSERT_NE(tex, nullptr) << name;
        // The caption band: the middle of the tab, across most of its width.
        float lightest = 0;
        for (int x = tex->width() / 5; x < tex->width() * 4 / 5; x += 4)
            for (int y = tex->height() * 3 / 10; y < tex->height() * 9 / 10; y += 4) {
                const float l = Luminance(tex->GetPixel(x, y));
                lightest = std::max(lightest, l);
            }
        EXPECT_GE(1.05f / (lightest + 0.05f), 4.5f) << name;
        centre[i++] = Luminance(tex->GetPixel(tex->width() / 2, tex->height() / 2));
    }
    EXPECT_GT(std::abs(centre[0] - centre[1]), 0.01f);
}

}  // namespace
}  // namespace tl
