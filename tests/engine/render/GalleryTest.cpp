// The gallery scene rendered headless: every renderer shows up where the scene puts it.
#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SourceTree.h"
#include "engine/physics/Physics2D.h"

namespace tl::test {
namespace {

class GalleryTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        AssetStore::SetRoot(tl::SourceTree::Assets());
        Physics2D::RegisterComponents();  // the gallery's physics section (gallery/physics.json)
    }
    // Counts pixels near a colour in a logical-screen box.
    int Count(int x0, int y0, int x1, int y1, Color want, float tol = 0.12f) {
        int n = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) n += Near(Pixel(x, y), want, tol);
        return n;
    }
    // World point -> logical pixel through the gallery's main camera (size 5.4: 100 px per unit).
    static int Px(float x) { return static_cast<int>(960 + x * 100); }
    static int Py(float y) { return static_cast<int>(540 + y * 100); }
};

TEST_F(GalleryTest, ShowsEveryRenderer) {
    LogCapture log;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Gallery"));
    Render(45);
    if (const char* out = std::getenv("TL_GALLERY_SHOT")) Graphics::SaveScreenshot(out);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    const Color bg = *[] {
        static Color c;
        Color::Parse("#0B2545", c);
        return &c;
    }();
    const Color orange{0.91f, 0.38f, 0.11f, 1};
    // Background in an empty corner, and a picture that is far from blank.
    EXPECT_COLOR(Pixel(Px(-9.4f), Py(-5.2f)), bg);
    int notBg = 0;
    for (int y = 0; y < 1080; y += 8)
        for (int x = 0; x < 1920; x += 8) notBg += !Near(Pixel(x, y), bg, 0.03f);
    EXPECT_GT(notBg, 1920 * 1080 / 64 / 6);

    // Plain fish: body orange, eye (white) on the right of its centre; the mirrored one on the left.
    EXPECT_GT(Count(Px(-7.9f), Py(3.3f), Px(-7.1f), Py(3.7f), orange, 0.15f), 20);
    EXPECT_GT(Count(Px(-7.5f + 0.45f), Py(3.5f + 0.02f), Px(-7.5f + 0.75f), Py(3.5f + 0.25f), Color::White()),
              3);
    EXPECT_GT(Count(Px(-2.5f - 0.75f), Py(3.5f + 0.02f), Px(-2.5f - 0.45f), Py(3.5f + 0.25f), Color::White()),
              3);
    EXPECT_EQ(Count(Px(-2.5f + 0.45f), Py(3.5f + 0.02f), Px(-2.5f + 0.75f), Py(3.5f + 0.25f), Color::White()),
              0);

    // Tinted sliced panel (#60C0FF over white) 3.5 wide.
    Color panel{0x60 / 255.f, 0xC0 / 255.f, 1, 1};
    EXPECT_GT(Count(Px(0.0f), Py(3.3f), Px(3.0f), Py(3.7f), panel, 0.1f), 100);

    // Zoom camera: its clear colour in the top-right viewport, the fish it looks at inside.
    Color zoomBg{0x2A / 255.f, 0x5D / 255.f, 0x18 / 255.f, 1};
    EXPECT_COLOR(Pixel(1500, 1050), zoomBg);
    EXPECT_GT(Count(1500, 760, 1880, 1055, orange, 0.15f), 200);

    // Line (yellow to orange) and the trail (cyan) around its orbit.
    EXPECT_GT(Count(Px(-8.6f), Py(-0.4f), Px(-3.4f), Py(1.0f), Color{1, 0.82f, 0.25f, 1}, 0.2f), 20);
    EXPECT_GT(Count(Px(-8.0f), Py(-4.7f), Px(-5.0f), Py(-1.7f), Color{0.37f, 0.91f, 1, 1}, 0.25f), 10);

    // Tiles: red, green, blue and purple cells.
    EXPECT_GT(Count(Px(2.2f), Py(-0.6f), Px(5.4f), Py(1.8f), Color{0.88f, 0.25f, 0.25f, 1}, 0.1f), 50);
    EXPECT_GT(Count(Px(2.2f), Py(-0.6f), Px(5.4f), Py(1.8f), Color{0.25f, 0.75f, 0.38f, 1}, 0.1f), 50);
    EXPECT_GT(Count(Px(2.2f), Py(-0.6f), Px(5.4f), Py(1.8f), Color{0.25f, 0.5f, 1, 1}, 0.1f), 20);

    // Shells: the plain one pink, the grey one grey, the grid one shows only part of the picture.
    Color pink{0.95f, 0.36f, 0.6f, 1};
    EXPECT_GT(Count(Px(-3.1f), Py(-3.6f), Px(-2.1f), Py(-2.8f), pink, 0.1f), 20);
    EXPECT_EQ(Count(Px(-1.5f), Py(-3.6f), Px(-0.5f), Py(-2.8f), pink, 0.2f), 0);
    int pinkGrid = Count(Px(0.1f), Py(-3.8f), Px(1.1f), Py(-2.6f), pink, 0.1f);
    int pinkFull = Count(Px(-3.1f), Py(-3.8f), Px(-2.1f), Py(-2.6f), pink, 0.1f);
    EXPECT_GT(pinkGrid, 10);
    EXPECT_LT(pinkGrid, pinkFull * 9 / 10);

    // Darkness: the lit circle shows the fish, its far corner is near black.
    EXPECT_GT(Count(Px(5.6f), Py(-3.6f), Px(7.0f), Py(-2.8f), orange, 0.2f), 10);
    Color corner = Pixel(Px(9.2f), Py(-4.9f));
    EXPECT_LT(corner.r + corner.g + corner.b, 0.2f);

    // Text: white and red Latin in the title, yellow Chinese characters.
    EXPECT_GT(Count(Px(-1.2f), Py(2.1f), Px(5.3f), Py(2.7f), Color::White(), 0.2f), 30);
    EXPECT_GT(Count(Px(-1.2f), Py(2.1f), Px(5.3f), Py(2.7f), Color{1, 0.31f, 0.31f, 1}, 0.2f), 10);
    EXPECT_GT(Count(Px(-8.8f), Py(-1.6f), Px(-3.0f), Py(-0.8f), Color{1, 0.82f, 0.25f, 1}, 0.2f), 10);
}

}  // namespace
}  // namespace tl::test
