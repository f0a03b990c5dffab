/*
 * Draws lines, trails, tilemaps, a darkness overlay, world text and painter passes without a
 * window and checks them by reading pixels back. Each test sets up a camera and something to draw,
 * then calls Render, which runs frames and replaces the captured picture that Pixel and WorldPixel
 * read. A later change therefore shows in those reads only after another Render. Colours match
 * within 0.05 per channel unless a wider tolerance is passed.
 */
#include "RenderFixture.h"
#include "engine/render/DarknessRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NodeQuery.h"
#include "engine/render/Painter.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TrailRenderer.h"

namespace tl::test {
namespace {

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1};

TEST_F(RenderTest, LineInWorldAndLocalSpace) {
    MakeCamera();
    Node* n = Node::Create("Line");
    n->SetPosition({0, 2, 0});
    auto* line = n->AddComponent<LineRenderer>();
    line->positions = {{-4, 0, 0}, {4, 0, 0}};
    // The width is centred on the points, so the line covers y from -0.2 to 0.2: 0.1 is red and
    // 0.3 is background.
    line->SetWidth(0.4f);
    line->SetColor(kRed);
    Node* m = Node::Create("Local");
    m->SetPosition({0, -2, 0});
    auto* local = m->AddComponent<LineRenderer>();
    // The points are now offsets from the node at (0, -2): the path runs from (-4, -2) to (0, -2),
    // then up to (0, 0).
    local->useWorldSpace = false;
    local->positions = {{-4, 0, 0}, {0, 0, 0}, {0, 2, 0}};
    local->SetWidth(0.2f);
    local->startColor = kGreen;
    local->endColor = kGreen;
    Render();
    EXPECT_COLOR(WorldPixel(0, 0.1f), kRed);  // world points: the node's place does not matter
    EXPECT_COLOR(WorldPixel(0, 0.3f), kBlack);
    EXPECT_COLOR(WorldPixel(-2, -2), kGreen);
    EXPECT_COLOR(WorldPixel(0, -1), kGreen);  // the corner goes up
    EXPECT_COLOR(WorldPixel(2, -2), kBlack);
}

TEST_F(RenderTest, TrailFollowsForItsTimeAndClears) {
    MakeCamera();
    Node* n = Node::Create("Comet");
    auto* trail = n->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->startColor = trail->endColor = kRed;
    trail->startWidth = trail->endWidth = 0.3f;
    for (int i = 0; i <= 10; ++i) {
        n->SetPosition({-3 + i * 0.3f, 0, 0});
        Frames(1);
    }
    Render();
    EXPECT_GT(trail->positionCount(), 5);
    EXPECT_COLOR(WorldPixel(-1, 0), kRed);
    trail->emitting = false;
    Frames(40);  // older than 0.5 s: gone
    EXPECT_EQ(trail->positionCount(), 0);
    // New points are needed first, otherwise the count would already be zero and Clear would prove
    // nothing.
    trail->emitting = true;
    Frames(2);
    EXPECT_GT(trail->positionCount(), 0);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderTest, TilemapCellsConvertAndDrawWithColourAndTransform) {
    // Only the left half is painted, so a turned cell can be told from an upright one, and it is
    // white so that a tint shows unchanged.
    WriteAsset(
        "Image/cell.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'><rect width='50' height='100' "
        "fill='#FFFFFF'/></svg>");
    WriteAsset("tiles/white.json", R"({"sprite": "Image/cell"})");
    WriteAsset("tiles/marker.json", R"({"sprite": "Image/cell", "prefab": "prefab/marker"})");
    WriteAsset("prefab/marker.json", R"({"name": "Marker"})");
    MakeCamera();
    Node* n = Node::Create("Map");
    n->SetPosition({-2, -1, 0});
    auto* map = n->AddComponent<Tilemap>();
    n->AddComponent<TilemapRenderer>();
    auto tile = Tile::Load("tiles/white");
    ASSERT_TRUE(tile);
    map->SetTile({0, 0}, tile);
    map->SetTile({1, 0}, tile);
    map->SetColor({1, 0}, kGreen);
    map->SetTile({2, 1}, tile);
    // Cell (2, 1) starts at world (0, 0), so a half turn about its centre moves the painted half
    // from x 0..0.5 to 0.5..1.
    map->SetTransformMatrix({2, 1}, glm::rotate(glm::mat4(1), glm::radians(180.f), glm::vec3(0, 0, 1)));
    map->SetTile({3, 3}, Tile::Load("tiles/marker"));

    EXPECT_EQ(map->cellBounds(), glm::ivec4(0, 0, 4, 4));
    Cell c = map->WorldToCell({-0.5f, -0.5f, 0});
    EXPECT_EQ(c.x, 1);
    EXPECT_EQ(c.y, 0);
    // The point lies 0.1 left of the map's origin at -2, so it must round down to -1; dropping the
    // fraction would give 0.
    EXPECT_EQ(map->WorldToCell({-2.1f, -1, 0}).x, -1);
    EXPECT_EQ(map->CellToWorld({2, 1}), glm::vec3(0, 0, 0));
    EXPECT_EQ(map->GetCellCenterWorld({0, 0}), glm::vec3(-1.5f, -0.5f, 0));
    Node* marker = map->GetInstantiatedObject({3, 3});
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->parent(), n);
    EXPECT_EQ(marker->position(), glm::vec3(1.5f, 2.5f, 0));

    Render();
    // The picture fills the left half of each cell; the rotated cell shows it on the right.
    EXPECT_COLOR(WorldPixel(-1.75f, -0.5f), Color::White());
    EXPECT_COLOR(WorldPixel(-1.25f, -0.5f), kBlack);
    EXPECT_COLOR(WorldPixel(-0.75f, -0.5f), kGreen);
    EXPECT_COLOR(WorldPixel(0.25f, 0.5f), kBlack);
    EXPECT_COLOR(WorldPixel(0.75f, 0.5f), Color::White());

    map->SetTile({3, 3}, nullptr);
    // The marker is looked up only after a frame, so the test does not demand that SetTile removes
    // the node at once.
    Frames(1);
    EXPECT_FALSE(map->HasTile({3, 3}));
    EXPECT_EQ(n->Find("Marker"), nullptr);
}

TEST_F(RenderTest, DarknessLeavesASoftLitCircle) {
    MakeCamera();
    // This is 20 x 12 units, larger than the 19.2 x 10.8 view, so any black read below comes from
    // the overlay.
    MakeSprite("Under", SolidSprite(Color::White(), 2000, 1200), {0, 0, 0});
    Node* n = Node::Create("Dark");
    auto* d = n->AddComponent<DarknessRenderer>();
    d->size = {10, 10};
    d->sortingOrder = 10;
    d->softness = 0.5f;
    Material* m = d->material();
    m->SetColor("_Color", {0, 0, 0, 1});
    // Centre and radius are fractions of the 10-unit overlay, which spans -5 to 5: -5 + 0.7 * 10 =
    // 2.
    m->SetFloat("_CenterX", 0.7f);  // world x = 2
    m->SetFloat("_CenterY", 0.5f);
    m->SetFloat("_Radius", 0.2f);  // 2 units
    Render();
    EXPECT_COLOR(WorldPixel(2, 0), Color::White());
    EXPECT_COLOR(WorldPixel(2, 0.9f), Color::White());  // inside the clear inner disc
    // The point is 1.5 units from the lit centre, inside the radius of 2, so it must be neither
    // clear nor fully dark.
    Color edge = WorldPixel(3.5f, 0);                   // in the fading ring
    EXPECT_GT(edge.r, 0.1f);
    EXPECT_LT(edge.r, 0.9f);
    EXPECT_COLOR(WorldPixel(-2, 0), kBlack);
    EXPECT_COLOR(WorldPixel(-4.9f, 4.9f), kBlack);  // corners are covered too
    EXPECT_COLOR(WorldPixel(4.9f, -4.9f), kBlack);
    EXPECT_COLOR(WorldPixel(6, 0), Color::White());  // beyond the overlay
}

TEST_F(RenderTest, WorldTextDrawsAndIsNotReshapedWhileUnchanged) {
    MakeCamera();
    Node* n = Node::Create("Label");
    auto* t = n->AddComponent<TextMesh>();
    t->text = "<color=#FF0000>红色</color> text";
    t->fontSize = 80;
    Render();
    // This static count also catches a layout built outside the component's own cache, which
    // cache().builds() would miss.
    uint64_t builds = TextLayout::buildCount();
    Render(10);
    EXPECT_EQ(TextLayout::buildCount(), builds);
    EXPECT_EQ(t->cache().builds(), 1u);
    int red = 0, white = 0;
    // Samples every second pixel around the screen centre, where the label stands; counting
    // matches avoids depending on exact glyph shapes.
    for (int x = 660; x < 1260; x += 2)
        for (int y = 500; y < 580; y += 2) {
            Color c = Pixel(x, y);
            red += Near(c, kRed, 0.2f);
            white += Near(c, Color::White(), 0.2f);
        }
    EXPECT_GT(red, 20);
    EXPECT_GT(white, 20);
    t->color = kBlue;
    Render();
    EXPECT_EQ(t->cache().builds(), 2u);
    t->color.a = 0.5f;  // a fade does not re-shape
    Render();
    EXPECT_EQ(t->cache().builds(), 2u);
    EXPECT_EQ(NodeQuery::Text(n), t->text);
}

TEST_F(RenderTest, PainterDrawsInScreenPixelsAfterCamerasWithClipping) {
    MakeCamera({0, 0, 1, 1});
    int id = Painter::AddPass(0, [] {
        Painter::Rect({100, 100, 200, 100}, {1, 0, 0, 1});  // bottom-left origin
        Painter::PushClip({500, 100, 50, 50});
        // Larger than the clip of x 500..550, y 100..150, so (520, 120) turns green while (600,
        // 120), though inside this rectangle, keeps the background.
        Painter::Rect({480, 80, 200, 200}, {0, 1, 0, 1});
        Painter::PopClip();
        auto s = Sprite::Create(Texture::Solid(10, 10, Color::White()));
        Painter::Sprite(*s, {800, 100, 40, 40}, {1, 1, 0, 1});
    });
    Render();
    Painter::RemovePass(id);
    EXPECT_COLOR(Pixel(150, 150), kRed);
    EXPECT_COLOR(Pixel(150, 250), kBlue);
    EXPECT_COLOR(Pixel(520, 120), kGreen);
    EXPECT_COLOR(Pixel(600, 120), kBlue);  // clipped away
    EXPECT_COLOR(Pixel(820, 120), (Color{1, 1, 0, 1}));
    Render();
    EXPECT_COLOR(Pixel(150, 150), kBlue);  // pass removed
}

}  // namespace
}  // namespace tl::test
