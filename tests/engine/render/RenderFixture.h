#pragma once
// Headless rendering for tests: a software renderer of 1920x1080, a camera showing 19.2 x 10.8 world
// units (100 pixels per unit, world origin at the screen centre) and pixel reads of the last frame.
#include <SDL.h>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace tl::test {

class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Graphics::OpenHeadless(1920));
    }
    void TearDown() override {
        if (frame_) SDL_FreeSurface(frame_);
        frame_ = nullptr;
        EngineTest::TearDown();
        Graphics::Close();
    }
    Camera* MakeCamera(Color bg = {0, 0, 0, 1}, float size = 5.4f) {
        Node* n = Node::Create("Main Camera");
        n->tag = "MainCamera";
        n->SetPosition({0, 0, -10});
        auto* c = n->AddComponent<Camera>();
        c->orthographicSize = size;
        c->backgroundColor = bg;
        return c;
    }
    static SpritePtr SolidSprite(Color c, int w = 100, int h = 100) {
        return Sprite::Create(Texture::Solid(w, h, c));
    }
    SpriteRenderer* MakeSprite(const std::string& name, SpritePtr s, glm::vec3 pos) {
        Node* n = Node::Create(name);
        n->SetPosition(pos);
        auto* r = n->AddComponent<SpriteRenderer>();
        r->sprite = std::move(s);
        return r;
    }
    // Renders a frame and keeps it for Pixel.
    void Render(int frames = 1) {
        Frames(frames);
        if (frame_) SDL_FreeSurface(frame_);
        frame_ = Graphics::CaptureFrame();
        ASSERT_NE(frame_, nullptr);
    }
    // Pixel at logical screen coordinates (origin bottom-left).
    Color Pixel(int x, int y) const {
        int row = frame_->h - 1 - y;
        uint32_t p = static_cast<const uint32_t*>(frame_->pixels)[row * (frame_->pitch / 4) + x];
        return {((p >> 16) & 255) / 255.f, ((p >> 8) & 255) / 255.f, (p & 255) / 255.f, 1};
    }
    // Pixel at a world point through the default camera.
    Color WorldPixel(float x, float y) const {
        return Pixel(static_cast<int>(960 + x * 100), static_cast<int>(540 + y * 100));
    }
    static bool Near(Color a, Color b, float tol = 0.05f) {
        return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
    }
    SDL_Surface* frame_ = nullptr;
};

#define EXPECT_COLOR(actual, expected) \
    EXPECT_TRUE(Near(actual, expected)) << "got " << (actual).ToHex() << ", expected " << (expected).ToHex()

}  // namespace tl::test
