// Repainting in part: a frame drawn only where it differs from the last must come out as the whole frame.
#include <cstring>
#include <memory>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/DrawList.h"
#ifndef __EMSCRIPTEN__
#include "support/PrivateDisplay.h"
#endif

namespace tl::test {
namespace {

std::vector<uint32_t> Pixels(SDL_Surface* s) {
    std::vector<uint32_t> out(size_t(s->w) * size_t(s->h));
    for (int y = 0; y < s->h; ++y)
        std::memcpy(out.data() + size_t(y) * s->w, static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch,
                    size_t(s->w) * 4);
    return out;
}

class PartialRedrawTest : public RenderTest {
protected:
    // Overlapping sprites: a still backdrop, one that moves, a half-transparent one, a turning one, one
    // that comes and goes and two whose order swaps.
    void SetUp() override {
        RenderTest::SetUp();
        OpenTarget();
        if (HasFatalFailure()) return;
        MakeCamera({0.1f, 0.2f, 0.3f, 1});
        backdrop = MakeSprite("Backdrop", SolidSprite({0.9f, 0.8f, 0.2f, 1}, 600, 400), {0, 0, 0});
        backdrop->sortingOrder = -10;
        mover = MakeSprite("Mover", SolidSprite({1, 0, 0, 1}), {-4, 1, 0});
        glass = MakeSprite("Glass", SolidSprite({0, 0, 1, 1}, 200, 120), {-1, 0, 0});
        glass->color = {1, 1, 1, 0.5f};
        turner = MakeSprite("Turner", SolidSprite({0, 1, 0, 1}, 160, 60), {3, -2, 0});
        blinker = MakeSprite("Blinker", SolidSprite({1, 1, 1, 1}, 80, 80), {5, 3, 0});
        low = MakeSprite("Low", SolidSprite({1, 0, 1, 1}, 150, 150), {-6, -3, 0});
        high = MakeSprite("High", SolidSprite({0, 1, 1, 1}, 150, 150), {-5.5f, -2.5f, 0});
    }
    virtual void OpenTarget() {}
    void Pose(int i) {
        mover->node()->SetPosition({-4 + 0.37f * i, 1 + 0.05f * i, 0});
        glass->node()->SetPosition({-1 + 0.11f * i, 0.2f * (i % 3), 0});
        turner->node()->SetLocalEulerAngles({0, 0, 17.f * i});
        turner->node()->SetLocalScale(glm::vec3(1 + 0.1f * (i % 4)));
        blinker->node()->SetActive(i % 3 != 1);
        low->sortingOrder = i % 2 ? 5 : 0;
        high->sortingOrder = 2;
    }
    SpriteRenderer *backdrop = nullptr, *mover = nullptr, *glass = nullptr, *turner = nullptr,
                   *blinker = nullptr, *low = nullptr, *high = nullptr;
};

TEST_F(PartialRedrawTest, FramesPaintedInPartMatchWholeFrames) {
    constexpr int kSteps = 12;
    std::vector<std::vector<uint32_t>> painted[2];
    std::vector<uint64_t> damaged;
    for (int part = 0; part < 2; ++part) {
        Graphics::SetPartialRedraw(part == 1);
        for (int i = 0; i < kSteps; ++i) {
            Pose(i);
            Render();
            painted[part].push_back(Pixels(frame_));
            if (part == 1) damaged.push_back(DrawList::Single().damagedPixels());
        }
    }
    for (int i = 0; i < kSteps; ++i) {
        size_t differ = 0;
        for (size_t k = 0; k < painted[0][i].size(); ++k) differ += painted[0][i][k] != painted[1][i][k];
        EXPECT_EQ(differ, 0u) << "frame " << i;
    }
    // After the first frame only the moving parts were repainted.
    for (int i = 1; i < kSteps; ++i) EXPECT_LT(damaged[i], 1920u * 1080u / 3) << "frame " << i;
}

TEST_F(PartialRedrawTest, RepaintsWhereASpriteWasAndIsNowAndNothingWhenStill) {
    Graphics::SetPartialRedraw(true);
    Pose(0);
    Render();
    EXPECT_EQ(DrawList::Single().damagedPixels(), 1920u * 1080u);  // nothing to compare with yet
    // The mover steps right by 100 pixels: its old and new squares (touching, so one rectangle).
    mover->node()->SetPosition({-3, 1, 0});
    Render();
    ASSERT_EQ(DrawList::Single().damage().size(), 1u);
    SDL_Rect d = DrawList::Single().damage()[0];
    EXPECT_LE(d.x, 960 - 450);
    EXPECT_GE(d.x + d.w, 960 - 250);
    EXPECT_LT(d.w, 260);
    EXPECT_LT(d.h, 120);
    EXPECT_COLOR(WorldPixel(-3, 1), (Color{1, 0, 0, 1}));
    EXPECT_COLOR(WorldPixel(-4.4f, 1), (Color{0.1f, 0.2f, 0.3f, 1}));
    uint64_t drawn = Graphics::framesRendered();
    Render(3);
    EXPECT_EQ(Graphics::framesRendered(), drawn);
    // A forced redraw (a window shown again) paints it all.
    Graphics::RequestRedraw();
    Render();
    EXPECT_EQ(DrawList::Single().damagedPixels(), 1920u * 1080u);
}

#ifndef __EMSCRIPTEN__  // no X server to start (tests/web/NativeOnly.cmake)
// The same scene in a real window on a private X server. Once probes show that its back buffer keeps the
// last frame, changed parts are drawn straight into it; each such frame must read back as the frame
// drawn whole.
class WindowRedrawTest : public PartialRedrawTest {
protected:
    void OpenTarget() override {
        display_ = std::make_unique<PrivateDisplay>();
        ASSERT_TRUE(display_->ok()) << "Xvfb does not start (scripts/install-deps installs it)";
        WindowOptions o;
        o.vsync = false;
        ASSERT_TRUE(Graphics::OpenWindow(o));
    }
    void TearDown() override {
        PartialRedrawTest::TearDown();
        display_.reset();
    }
    std::vector<uint32_t> ReadBack() {
        SDL_Surface* s = Graphics::CaptureFrame();
        EXPECT_NE(s, nullptr);
        if (!s) return {};
        auto px = Pixels(s);
        SDL_FreeSurface(s);
        px[0] = 0;  // the probe's pixel
        return px;
    }
    std::unique_ptr<PrivateDisplay> display_;
};

TEST_F(WindowRedrawTest, PartsDrawnStraightIntoTheKeptBackBufferMatchWholeFrames) {
    for (int i = 0; i < 8 && !Graphics::backBufferKept(); ++i) {
        Pose(i % 2);
        Frames(1);
        Graphics::Present();
    }
    ASSERT_TRUE(Graphics::backBufferKept());
    constexpr int kSteps = 12;
    const uint64_t all = uint64_t(Graphics::outputWidth()) * uint64_t(Graphics::outputHeight());
    for (int i = 0; i < kSteps; ++i) {
        Pose(i);
        Frames(1);
        ASSERT_TRUE(Graphics::lastFrameDrawn()) << "frame " << i;
        uint64_t damaged = DrawList::Single().damagedPixels();
        auto part = ReadBack();
        Graphics::RequestRedraw();
        Graphics::RenderFrame();
        auto whole = ReadBack();
        Graphics::Present();
        ASSERT_EQ(part.size(), whole.size());
        size_t differ = 0;
        for (size_t k = 0; k < part.size(); ++k) differ += part[k] != whole[k];
        EXPECT_EQ(differ, 0u) << "frame " << i;
        EXPECT_LT(damaged, all / 3) << "frame " << i;
    }
}
#endif

}  // namespace
}  // namespace tl::test
