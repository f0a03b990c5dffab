#include <SDL_image.h>

#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "RenderFixture.h"
#include "engine/core/Prefab.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"

namespace tl::test {
namespace {

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1};

// A texture whose left half is red and right half blue, to see mirroring.
SpritePtr TwoTone() {
    auto t = Texture::Solid(100, 100, kBlue);
    SDL_Rect left{0, 0, 50, 100};
    SDL_FillRect(t->surface(), &left, SDL_MapRGBA(t->surface()->format, 255, 0, 0, 255));
    t->MarkChanged();
    return Sprite::Create(t);
}

TEST_F(RenderTest, CameraMapsScreenAndWorldBothWays) {
    Camera* cam = MakeCamera();
    cam->node()->SetPosition({3, -2, -10});
    Frames(1);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    glm::vec3 w = cam->ScreenToWorldPoint({960, 540, 10});
    EXPECT_NEAR(w.x, 3, 1e-4);
    EXPECT_NEAR(w.y, -2, 1e-4);
    EXPECT_NEAR(w.z, 0, 1e-4);
    glm::vec3 s = cam->WorldToScreenPoint({4, -1, 0});
    EXPECT_NEAR(s.x, 1060, 1e-3);
    EXPECT_NEAR(s.y, 640, 1e-3);
    glm::vec3 corner = cam->ScreenToWorldPoint({0, 0, 0});
    EXPECT_NEAR(corner.x, 3 - 9.6f, 1e-4);
    EXPECT_NEAR(corner.y, -2 - 5.4f, 1e-4);
    // A viewport in the right half: its centre is the camera's centre.
    cam->rect = {0.5f, 0, 0.5f, 1};
    glm::vec3 c = cam->ScreenToWorldPoint({1440, 540, 0});
    EXPECT_NEAR(c.x, 3, 1e-4);
    EXPECT_NEAR(cam->aspect(), 960.f / 1080.f, 1e-5);
}

TEST_F(RenderTest, MainCameraPrefersTheTaggedOne) {
    Node* a = Node::Create("A");
    a->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), a->GetComponent<Camera>());
    Camera* tagged = MakeCamera();
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), a->GetComponent<Camera>());
}

TEST_F(RenderTest, SpriteDrawsTintedAtItsPlaceAndMirrorsWithYRotation) {
    MakeCamera();
    MakeSprite("Plain", TwoTone(), {-3, 0, 0});
    auto* mirrored = MakeSprite("Mirrored", TwoTone(), {3, 0, 0});
    mirrored->node()->SetLocalEulerAngles({0, 180, 0});
    auto* flipped = MakeSprite("Flipped", TwoTone(), {0, 3, 0});
    flipped->flipX = true;
    auto* tinted = MakeSprite("Tinted", SolidSprite(Color::White()), {0, -3, 0});
    tinted->color = {0, 1, 0, 1};
    Render();
    EXPECT_COLOR(WorldPixel(-3.25f, 0), kRed);
    EXPECT_COLOR(WorldPixel(-2.75f, 0), kBlue);
    EXPECT_COLOR(WorldPixel(2.75f, 0), kBlue);
    EXPECT_COLOR(WorldPixel(3.25f, 0), kRed);
    EXPECT_COLOR(WorldPixel(-0.25f, 3), kBlue);
    EXPECT_COLOR(WorldPixel(0.25f, 3), kRed);
    EXPECT_COLOR(WorldPixel(0, -3), kGreen);
    EXPECT_COLOR(WorldPixel(0, -3.7f), kBlack);  // outside the 1x1 sprite
}

TEST_F(RenderTest, QuarterTurnsTurnThePicture) {
    MakeCamera();
    auto* ccw = MakeSprite("Ccw", TwoTone(), {-2, 0, 0});
    ccw->node()->SetLocalEulerAngles({0, 0, 90});  // the red left half ends at the bottom
    auto* cw = MakeSprite("Cw", TwoTone(), {2, 0, 0});
    cw->node()->SetLocalEulerAngles({0, 0, 270});
    Render();
    EXPECT_COLOR(WorldPixel(-2, -0.25f), kRed);
    EXPECT_COLOR(WorldPixel(-2, 0.25f), kBlue);
    EXPECT_COLOR(WorldPixel(2, 0.25f), kRed);
    EXPECT_COLOR(WorldPixel(2, -0.25f), kBlue);
}

// Upright, mirrored, flipped and half-turned quads are the software renderer's rectangle copies; a
// slanted or quarter-turned one must stay triangles (a copy cannot turn the picture).
TEST_F(RenderTest, AxisAlignedQuadsAreLaidOutForTheRectangleCopy) {
    MakeCamera();
    struct Case {
        glm::vec3 euler;
        bool flipX;
        uint64_t rects;
    };
    const Case cases[] = {{{0, 0, 0}, false, 1},   {{0, 180, 0}, false, 1}, {{0, 0, 0}, true, 1},
                          {{0, 0, 180}, false, 1}, {{0, 0, 90}, false, 0},  {{0, 0, 30}, false, 0}};
    auto* s = MakeSprite("S", TwoTone(), {0, 0, 0});
    for (const Case& c : cases) {
        s->node()->SetLocalEulerAngles(c.euler);
        s->flipX = c.flipX;
        Render();
        EXPECT_EQ(Graphics::rectQuads(), c.rects) << "euler z " << c.euler.z << " y " << c.euler.y;
    }
    // A nine-sliced panel is nine copies.
    auto t = Texture::Solid(60, 60, kRed);
    s->sprite = Sprite::Create(t, {}, {0.5f, 0.5f}, 100, {20, 20, 20, 20});
    s->drawMode = SpriteDrawMode::Sliced;
    s->size = {4, 2};
    s->flipX = false;
    s->node()->SetLocalEulerAngles({0, 0, 0});
    Render();
    EXPECT_EQ(Graphics::rectQuads(), 9u);
}

// A frame that looks like the last one is recorded but not drawn; anything that changes the picture is.
TEST_F(RenderTest, OnlyAChangedPictureIsDrawnAgain) {
    Camera* cam = MakeCamera();
    auto* s = MakeSprite("S", TwoTone(), {0, 0, 0});
    Render();
    uint64_t drawn = Graphics::framesRendered();
    Render(3);
    EXPECT_EQ(Graphics::framesRendered(), drawn);
    EXPECT_COLOR(WorldPixel(-0.25f, 0), kRed);  // the last picture is still there
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"moved",
         [&] {
             s->node()->SetPosition({1, 0, 0});
         }},
        {"tinted",
         [&] {
             s->color = {0, 1, 0, 1};
         }},
        {"pixels",
         [&] {
             SDL_FillRect(s->sprite->texture->surface(), nullptr, 0xFFFFFFFFu);
             s->sprite->texture->MarkChanged();
         }},
        {"same pixels, new texture", [&] { s->sprite = TwoTone(); }},
        {"hidden", [&] { s->node()->SetActive(false); }},
        {"camera colour", [&] { cam->backgroundColor = kBlue; }},
    };
    for (const Change& c : changes) {
        c.apply();
        Render();
        EXPECT_EQ(Graphics::framesRendered(), drawn + 1) << c.what;
        drawn = Graphics::framesRendered();
    }
    EXPECT_COLOR(WorldPixel(1, 0), kBlue);
    Graphics::RequestRedraw();
    Render();
    EXPECT_EQ(Graphics::framesRendered(), drawn + 1);
}

TEST_F(RenderTest, RotationAndHalfAlphaBlend) {
    MakeCamera({0, 0, 1, 1});
    auto* r = MakeSprite("S", SolidSprite(kRed, 200, 20), {0, 0, 0});
    r->node()->SetLocalEulerAngles({0, 0, 90});  // now 0.2 wide and 2 tall
    r->color.a = 0.5f;
    Render();
    EXPECT_COLOR(WorldPixel(0, 0.9f), (Color{0.5f, 0, 0.5f, 1}));
    EXPECT_COLOR(WorldPixel(0.5f, 0), kBlue);
}

TEST_F(RenderTest, DrawOrderIsLayerThenOrderThenDepth) {
    SortingLayers::Set({"Back", "Default", "Front"});
    MakeCamera();
    // Pairs overlapping at x = -4, 0, 4; the expected winner is listed second.
    auto* a1 = MakeSprite("A1", SolidSprite(kRed), {-4, 0, 0});
    auto* a2 = MakeSprite("A2", SolidSprite(kGreen), {-4, 0, 0});
    a1->sortingOrder = 5;
    a2->sortingLayerName = "Front";
    auto* b1 = MakeSprite("B1", SolidSprite(kRed), {0, 0, 0});
    auto* b2 = MakeSprite("B2", SolidSprite(kGreen), {0, 0, 0});
    b1->sortingOrder = 2;
    b2->sortingOrder = 3;
    MakeSprite("C1", SolidSprite(kGreen), {4, 0, -1});  // nearer the camera: in front
    MakeSprite("C2", SolidSprite(kRed), {4, 0, 1});
    Render();
    EXPECT_COLOR(WorldPixel(-4, 0), kGreen);
    EXPECT_COLOR(WorldPixel(0, 0), kGreen);
    EXPECT_COLOR(WorldPixel(4, 0), kGreen);
    SortingLayers::Set({"Default"});
}

TEST_F(RenderTest, CamerasDrawInDepthOrderIntoTheirViewportsAndCullLayers) {
    Camera* main = MakeCamera({0, 0, 0, 1});
    Node* n2 = Node::Create("Second");
    n2->SetPosition({0, 0, -10});
    auto* second = n2->AddComponent<Camera>();
    second->depth = 1;
    second->rect = {0.75f, 0.75f, 0.25f, 0.25f};
    second->backgroundColor = kBlue;
    second->cullingMask = 1 << 0;
    auto* hidden = MakeSprite("OnLayer3", SolidSprite(kRed, 2000, 2000), {0, 0, 0});
    hidden->node()->layer = 3;
    main->cullingMask = -1;
    Render();
    EXPECT_COLOR(Pixel(100, 100), kRed);     // main camera sees layer 3
    EXPECT_COLOR(Pixel(1800, 1000), kBlue);  // the second camera's clear colour, drawn after
    EXPECT_COLOR(Pixel(1400, 700), kRed);    // outside its viewport
}

// The frame starts black and each camera clears its viewport: a camera over the whole screen makes the
// black fill pointless, one over part of it does not.
TEST_F(RenderTest, TheScreenIsFilledOnceUnderAFullScreenCamera) {
    Camera* cam = MakeCamera(kBlue);
    MakeSprite("S", SolidSprite(kRed), {0, 0, 0});
    struct Case {
        glm::vec4 rect;
        uint64_t fills;
        Color corner;  // bottom-left pixel
    };
    const Case cases[] = {{{0, 0, 1, 1}, 1, kBlue}, {{0.5f, 0, 0.5f, 1}, 2, kBlack}};
    for (const Case& c : cases) {
        cam->rect = c.rect;
        Render();
        EXPECT_EQ(Graphics::fills(), c.fills) << c.rect.x;
        EXPECT_COLOR(Pixel(0, 0), c.corner);
        EXPECT_COLOR(Pixel(1900, 1070), kBlue);
    }
    // A second camera on top of the full one hides the first one's fill and sprite as well.
    cam->rect = {0, 0, 1, 1};
    Node* n2 = Node::Create("Over");
    n2->SetPosition({0, 0, -10});
    auto* over = n2->AddComponent<Camera>();
    over->depth = 1;
    over->backgroundColor = kGreen;
    over->cullingMask = 0;
    Render();
    EXPECT_EQ(Graphics::fills(), 1u);
    EXPECT_COLOR(WorldPixel(0, 0), kGreen);
}

// Opaque pictures that together cover the screen hide the camera's clear and whatever was drawn before
// them; a picture hides only where it is opaque and drawn at full alpha, and only the part of it on the
// screen counts (a sea picture whose translucent edge lies far below).
TEST_F(RenderTest, OpaquePicturesCoveringTheScreenHideWhatLiesUnder) {
    const Color kBg{0.2f, 0.4f, 0.6f, 1};
    MakeCamera(kBg);
    auto under = MakeSprite("Under", SolidSprite(kGreen), {0, 0, 0});
    under->sortingOrder = -5;
    // 20 x 12 units over the 19.2 x 10.8 the camera sees.
    auto top = Texture::Solid(20, 10, kRed), bottom = Texture::Solid(20, 10, kBlue);
    auto* upper = MakeSprite("Upper", Sprite::Create(top, {0, 0, 20, 10}, {0.5f, 0}, 1), {0, 0, 0});
    auto* lower = MakeSprite("Lower", Sprite::Create(bottom, {0, 0, 20, 10}, {0.5f, 1}, 1), {0, 0, 0});
    upper->node()->SetLocalScale({1, 0.6f, 1});
    lower->node()->SetLocalScale({1, 0.8f, 1});  // its bottom texel row lies from -7.2 to -8
    SDL_Surface* pixels = bottom->surface();
    auto setTexel = [&](int x, int y, uint8_t alpha) {
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels->pixels) + y * pixels->pitch)[x] =
            SDL_MapRGBA(pixels->format, 0, 0, 255, alpha);
        bottom->MarkChanged();
    };
    struct Case {
        const char* what;
        std::function<void()> set;
        uint64_t fills;
        Color below;  // at the screen's bottom-left quarter
    };
    const Case cases[] = {
        {"both opaque", [] {}, 0, kBlue},
        {"lower at half alpha",
         [&] {
             lower->color = {1, 1, 1, 0.5f};
         },
         1, Color{0.1f, 0.2f, 0.8f, 1}},
        {"a transparent texel inside", [&] { lower->color = Color::White(), setTexel(10, 5, 0); }, 1, kBlue},
        {"a translucent edge off the screen", [&] { setTexel(10, 5, 255), setTexel(10, 9, 128); }, 0, kBlue},
        {"a translucent edge on the screen", [&] { setTexel(10, 9, 255), setTexel(10, 0, 128); }, 1, kBlue},
    };
    for (const Case& c : cases) {
        c.set();
        Render();
        EXPECT_EQ(Graphics::fills(), c.fills) << c.what;
        EXPECT_COLOR(Pixel(480, 270), c.below) << c.what;
        EXPECT_COLOR(Pixel(480, 810), kRed) << c.what;
    }
    // Opaque wherever it shows: counted as drawn without blending (a window's renderer skips it).
    setTexel(10, 0, 255);
    Render();
    EXPECT_EQ(DrawList::Single().opaqueCalls(), 2u);
}

TEST_F(RenderTest, SpritesWhollyOutsideTheViewAreNotDrawn) {
    MakeCamera();
    MakeSprite("In", SolidSprite(kRed), {0, 0, 0});
    MakeSprite("Edge", SolidSprite(kGreen), {10.0f, 0, 0});  // half of it inside the right edge at 9.6
    MakeSprite("Below", SolidSprite(kRed), {0, -30, 0});
    auto* flipped = MakeSprite("Flipped", SolidSprite(kRed), {-10.5f, 0, 0});
    flipped->flipX = true;  // mirrored about its pivot, still wholly left of -9.6
    Render();
    EXPECT_EQ(Graphics::renderersDrawn(), 2u);
    EXPECT_EQ(Graphics::renderersCulled(), 2u);
    EXPECT_COLOR(Pixel(1915, 540), kGreen);
}

TEST_F(RenderTest, SlicedSpriteKeepsItsBorders) {
    MakeCamera();
    // White 100x100 with a 20-pixel red frame.
    auto t = Texture::Solid(100, 100, kRed);
    SDL_Rect inner{20, 20, 60, 60};
    SDL_FillRect(t->surface(), &inner, SDL_MapRGBA(t->surface()->format, 255, 255, 255, 255));
    auto s = Sprite::Create(t, {}, {0.5f, 0.5f}, 100, {20, 20, 20, 20});
    auto* r = MakeSprite("Panel", s, {0, 0, 0});
    r->drawMode = SpriteDrawMode::Sliced;
    r->size = {6, 2};
    Render();
    EXPECT_COLOR(WorldPixel(-2.9f, 0), kRed);  // left border stays 0.2 wide
    EXPECT_COLOR(WorldPixel(-2.7f, 0), Color::White());
    EXPECT_COLOR(WorldPixel(0, 0.9f), kRed);
    EXPECT_COLOR(WorldPixel(0, 0.7f), Color::White());
    EXPECT_COLOR(WorldPixel(3.1f, 0), kBlack);

    // Borders that meet (a pill of 100 px with 50 px ends) stretch the row where they meet when drawn
    // taller than the picture.
    auto pill = Sprite::Create(Texture::Solid(100, 100, kGreen), {}, {0.5f, 0.5f}, 100, {50, 50, 50, 50});
    auto* tall = MakeSprite("Pill", pill, {0, -3, 0});
    tall->drawMode = SpriteDrawMode::Sliced;
    tall->size = {3, 1.4f};
    Render();
    EXPECT_COLOR(WorldPixel(0, -3), kGreen);
    EXPECT_COLOR(WorldPixel(-1.2f, -3.02f), kGreen);
}

TEST_F(RenderTest, APictureStretchedFarPastTheScreenStillShowsItsMiddle) {
    MakeCamera();
    // Red over blue, stretched 2000 units (200000 pixels) tall: a sea picture over the whole depth.
    auto t = Texture::Solid(16, 1000, kBlue);
    SDL_Rect top{0, 0, 16, 500};
    SDL_FillRect(t->surface(), &top, SDL_MapRGBA(t->surface()->format, 255, 0, 0, 255));
    t->MarkChanged();
    auto* sea = MakeSprite("Sea", Sprite::Create(t), {0, 0.5f, 0});
    sea->node()->SetLocalScale({30, 200, 1});
    Render();
    EXPECT_COLOR(WorldPixel(0, 3), kRed);  // the seam of the two halves lies where it should
    EXPECT_COLOR(WorldPixel(0, -2), kBlue);
    EXPECT_COLOR(WorldPixel(-2, -5), kBlue);
    sea->node()->SetPosition({0, -1002, 0});  // only the picture's top edge is on the screen
    Render();
    EXPECT_COLOR(WorldPixel(0, -4.5f), kRed);
    EXPECT_COLOR(WorldPixel(0, -1), kBlack);
}

TEST_F(RenderTest, MaterialEffectsGreyScrollAndGrid) {
    MakeCamera();
    auto* grey = MakeSprite("Grey", SolidSprite(kRed), {-4, 0, 0});
    grey->material()->SetFloat("_GrayScale", 1);
    auto* tinted = MakeSprite("Tint", SolidSprite(Color::White()), {-2, 0, 0});
    tinted->material()->SetColor("_Color", kBlue);
    // Scrolling half a width swaps the two halves.
    auto* scrolled = MakeSprite("Scroll", TwoTone(), {0, 0, 0});
    scrolled->material()->SetMainTextureOffset({0.5f, 0});
    // A 2x2 grid at half progress shows the top row only.
    auto* grid = MakeSprite("Grid", SolidSprite(kGreen), {3, 0, 0});
    grid->material()->SetInt("_GridX", 2);
    grid->material()->SetInt("_GridY", 2);
    grid->material()->SetFloat("_Progress", 0.5f);
    Render();
    Color g = WorldPixel(-4, 0);
    EXPECT_NEAR(g.r, g.g, 0.02);
    EXPECT_NEAR(g.g, g.b, 0.02);
    EXPECT_GT(g.r, 0.2);
    EXPECT_COLOR(WorldPixel(-2, 0), kBlue);
    EXPECT_COLOR(WorldPixel(-0.25f, 0), kBlue);
    EXPECT_COLOR(WorldPixel(0.25f, 0), kRed);
    EXPECT_COLOR(WorldPixel(3, 0.25f), kGreen);
    EXPECT_COLOR(WorldPixel(3, -0.25f), kBlack);
    // The shared material is untouched by per-renderer copies.
    auto shared = std::make_shared<Material>();
    grey->sharedMaterial = shared;
    EXPECT_FALSE(shared->HasProperty("_GrayScale"));
}

TEST_F(RenderTest, TexturesAreCreatedOnceAndRecreatedForANewRenderer) {
    MakeCamera();
    MakeSprite("S", SolidSprite(kRed), {0, 0, 0});
    Render();
    uint64_t uploads = Texture::UploadCount();
    Render(5);
    EXPECT_EQ(Texture::UploadCount(), uploads);
    ASSERT_TRUE(Graphics::OpenHeadless(1920));
    Render();
    EXPECT_EQ(Texture::UploadCount(), uploads + 1);
    EXPECT_COLOR(WorldPixel(0, 0), kRed);
}

// A window two thirds of the logical screen's height rasterises SVG pictures at two thirds of their size,
// when they are first drawn, and lets go of the pixels once the renderer has them; their sizes, sprites
// and pixel reads are as at full size, and a new renderer or a larger window reads the file again.
TEST_F(RenderTest, PicturesAreHeldAtTheSizeTheWindowShowsThem) {
    WriteAsset(
        "Image/halves.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='150'><rect width='150' height='150' "
        "fill='#FF0000'/><rect x='150' width='150' height='150' fill='#0000FF'/></svg>");
    WindowOptions w;
    w.width = 1280;
    w.height = 720;
    w.vsync = false;
    ASSERT_TRUE(Graphics::OpenWindow(w));
    auto sprite = Sprite::Load("Image/halves");
    ASSERT_TRUE(sprite);
    auto& tex = *sprite->texture;
    EXPECT_EQ(tex.width(), 300);
    EXPECT_EQ(tex.height(), 150);
    EXPECT_NEAR(tex.rasterScale(), 2 / 3.f, 0.01f);
    EXPECT_EQ(sprite->size(), glm::vec2(3, 1.5f));
    EXPECT_FALSE(tex.holdsPixels()) << "sized from its header, decoded when first drawn";
    uint64_t uploads = Texture::UploadCount();
    MakeCamera();
    MakeSprite("S", sprite, {0, 0, 0});
    Frames(1);
    EXPECT_EQ(Texture::UploadCount(), uploads + 1);
    EXPECT_FALSE(tex.holdsPixels());
    EXPECT_NEAR(tex.rasterScale(), 2 / 3.f, 0.01f);
    EXPECT_COLOR(tex.GetPixel(10, 75), kRed);
    EXPECT_COLOR(tex.GetPixel(290, 75), kBlue);
    EXPECT_TRUE(tex.holdsPixels()) << "pixels asked for stay";

    // Headless at full size: a new renderer uploads from the file again, at the full scale.
    auto other = Texture::Load("Image/halves");
    ASSERT_EQ(other.get(), &tex);
    WriteAsset(
        "Image/whole.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'><rect width='100' height='100' "
        "fill='#00FF00'/></svg>");
    ASSERT_TRUE(Graphics::OpenHeadless(1920));
    auto whole = Sprite::Load("Image/whole");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->texture->rasterScale(), 1.f);
    MakeSprite("W", whole, {-5, 0, 0});
    Render();
    EXPECT_FALSE(whole->texture->holdsPixels());
    EXPECT_COLOR(WorldPixel(-5, 0), kGreen);
    EXPECT_COLOR(WorldPixel(-0.5f, 0), kRed);
    EXPECT_COLOR(WorldPixel(0.5f, 0), kBlue);
    ASSERT_TRUE(Graphics::OpenHeadless(1920));
    Render();
    EXPECT_COLOR(WorldPixel(-5, 0), kGreen) << "drawn from the file again for the new renderer";
}

TEST_F(RenderTest, SpritesLoadFromSvgAndPngWithSidecarPivot) {
    WriteAsset(
        "Image/box.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'><rect width='200' height='100' "
        "fill='#00FF00'/></svg>");
    WriteAsset("Image/box.svg.meta", R"({"pivot": [0, 0], "pixelsPerUnit": 50})");
    WriteAsset(
        "Image/centre.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'><rect width='100' height='100' "
        "fill='#FF0000'/></svg>");
    auto box = AssetStore::Load<Sprite>("Image/box");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->size(), glm::vec2(4, 2));
    EXPECT_EQ(box->pivot, glm::vec2(0, 0));
    EXPECT_EQ(Sprite::Load("Image/box"), box);  // shared while held
    auto centre = AssetStore::Load<Sprite>("Image/centre");
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->pivot, glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(AssetStore::Load<Sprite>("Image/missing"), nullptr);
    EXPECT_TRUE(AssetStore::Load<Texture>("Image/centre"));

    // Pivot at the bottom-left: the sprite extends up and right of the node.
    MakeCamera();
    MakeSprite("Box", box, {0, 0, 0});
    Render();
    EXPECT_COLOR(WorldPixel(3.9f, 1.9f), kGreen);
    EXPECT_COLOR(WorldPixel(-0.1f, 0.5f), kBlack);
}

TEST_F(RenderTest, PngSpritesAndACameraDrawingIntoATexture) {
    // A PNG written by SDL_image itself.
    auto src = Texture::Solid(20, 10, kGreen);
    std::filesystem::create_directories(assets_ / "Image");
    ASSERT_EQ(IMG_SavePNG(src->surface(), (assets_ / "Image/green.png").c_str()), 0);
    auto png = Sprite::Load("Image/green");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->size(), glm::vec2(0.2f, 0.1f));

    // The second camera paints its red sprite into a texture; the main camera shows that texture.
    MakeCamera({0, 0, 0, 1}, 5.4f)->depth = 1;
    Node* off = Node::Create("Offscreen");
    off->SetPosition({100, 0, -10});
    auto* offCam = off->AddComponent<Camera>();
    offCam->depth = -1;
    offCam->orthographicSize = 1;
    offCam->backgroundColor = kBlue;
    offCam->cullingMask = 1 << 4;
    offCam->targetTexture = Texture::RenderTarget(64, 64);
    auto* red = MakeSprite("Red", SolidSprite(kRed, 100, 200), {100, 0, 0});
    red->node()->layer = 4;
    auto shown = Sprite::Create(offCam->targetTexture, {}, {0.5f, 0.5f}, 32);  // 2x2 units on screen
    MakeSprite("Screen", shown, {0, 0, 0});
    Render();
    EXPECT_COLOR(WorldPixel(0, 0), kRed);
    EXPECT_COLOR(WorldPixel(-0.8f, 0), kBlue);  // the target's clear colour beside the sprite
    EXPECT_COLOR(WorldPixel(100 - 100, 1.5f), kBlack);
}

TEST_F(RenderTest, PrefabFieldsNameSpritesAndMaterialsAndReportMissingOnes) {
    WriteAsset("Image/dot.svg",
               "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' "
               "height='10'/></svg>");
    PrefabErrors errors;
    auto tree =
        LoadPrefabTree(R"({"name": "N", "components": [{"type": "SpriteRenderer", "sprite": "Image/dot",
        "material": {"floats": {"_GrayScale": 1}}, "sortingOrder": 3}]})",
                       "n.json", errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    auto* r = tree->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(r->sprite);
    EXPECT_EQ(r->sortingOrder, 3);
    EXPECT_EQ(r->sharedMaterial->GetFloat("_GrayScale"), 1);
    errors.clear();
    LoadPrefabTree(R"({"name": "N", "components": [{"type": "SpriteRenderer", "sprite": "Image/nothing"}]})",
                   "m.json", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Image/nothing"), std::string::npos);
}

// A sliced picture is drawn as nine pieces; at fractional places and sizes (a card scaling in, a card
// of a grid laid out off the pixel grid) neighbouring pieces left 1-pixel seams of the background.
TEST_F(RenderTest, ASlicedPictureHasNoSeamsAtFractionalPlacesAndSizes) {
    MakeCamera({0, 0, 0, 1});
    auto sprite =
        Sprite::Create(Texture::Solid(40, 40, Color{1, 1, 1, 1}), {}, {0.5f, 0.5f}, 100, {12, 12, 12, 12});
    auto* r = MakeSprite("Card", sprite, {0, 0, 0});
    r->drawMode = SpriteDrawMode::Sliced;
    int seams = 0, cases = 0;
    for (float scale : {0.37f, 0.5f, 0.613f, 0.77f, 0.9f, 1.f})
        for (float dx : {0.f, 0.0031f, 0.0047f, 0.0073f}) {
            r->size = {2.033f, 1.417f};
            r->node()->SetLocalScale(glm::vec3(scale));
            r->node()->SetPosition({dx, -dx, 0});
            Render();
            ++cases;
            // The card's inside, two pixels in from its edges.
            float hw = r->size.x * scale * 50 - 2, hh = r->size.y * scale * 50 - 2;
            int black = 0;
            for (int y = static_cast<int>(540 - hh); y <= static_cast<int>(540 + hh); ++y)
                for (int x = static_cast<int>(960 - hw); x <= static_cast<int>(960 + hw); ++x)
                    black += Near(Pixel(x, y), {0, 0, 0, 1}, 0.5f);
            seams += black > 0;
        }
    EXPECT_EQ(seams, 0) << "of " << cases;
}

}  // namespace
}  // namespace tl::test
