// The gallery's physics section (assets/gallery/physics.json), rendered headless: outlines show, a contact
// lights up, F3 hides them.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SourceTree.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsDebugDraw.h"
#include "engine/render/Orbit.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/TextMesh.h"

namespace tl::test {
namespace {

class PhysicsGalleryTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Physics2D::ResetSettings();
        AssetStore::SetRoot(tl::SourceTree::Assets());
        // This suite links the render module on demand; making the section's render components here
        // links their types in.
        Orbit orbit;
        TextMesh text;
    }
    // Pixels near `want` in the world box of the physics section.
    int CountInSection(Color want) {
        int n = 0;
        for (float y = -0.7f; y < 2.0f; y += 0.01f)
            for (float x = 5.8f; x < 9.4f; x += 0.01f) n += Near(WorldPixel(x, y), want, 0.08f);
        return n;
    }
};

TEST_F(PhysicsGalleryTest, OutlinesContactsAndToggle) {
    LogCapture log;
    MakeCamera(Color{0.04f, 0.15f, 0.27f, 1});
    const Node* section = AssetStore::LoadTemplate("gallery/physics");
    ASSERT_NE(section, nullptr);
    Instantiate(section);
    Node* knifeNode = Node::FindInScenes("Physics/Knife");
    ASSERT_NE(knifeNode, nullptr);
    auto* knife = knifeNode->GetComponent<Collider2D>();
    auto* draw = Node::FindInScenes("Physics/DebugDraw")->GetComponent<PhysicsDebugDraw>();
    Collider2D* touched = nullptr;
    for (int frame = 0; frame < 240 && !touched; ++frame) {
        Render(1);
        for (int i = 0; i < 18 && !touched; ++i) {
            auto* tile =
                Node::FindInScenes("Physics/Scales/s" + std::to_string(i))->GetComponent<Collider2D>();
            if (knife->IsTouching(tile)) touched = tile;
        }
    }
    ASSERT_NE(touched, nullptr) << "the knife never reached a scale";
    if (const char* out = std::getenv("TL_PHYSICS_SHOT")) Graphics::SaveScreenshot(out);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_GT(CountInSection(draw->triggerColor), 200);  // the scales
    EXPECT_GT(CountInSection(draw->solidColor), 100);    // rock, spinner, fish, wall
    EXPECT_GT(CountInSection(draw->touchingColor), 30);  // the knife and what it cuts
    // The touched scale's outline runs through its bounds' left edge.
    Bounds2D b = touched->bounds();
    int lit = 0;
    for (float y = b.min.y; y <= b.max.y; y += 0.01f)
        lit += Near(WorldPixel(b.min.x, y), draw->touchingColor, 0.08f);
    EXPECT_GT(lit, 3);

    Input::QueueKey(KeyCode::F3, true);
    Render(1);
    Input::QueueKey(KeyCode::F3, false);
    Render(1);
    EXPECT_FALSE(draw->visible);
    EXPECT_EQ(CountInSection(draw->triggerColor), 0);
    EXPECT_EQ(CountInSection(draw->touchingColor), 0);
}

}  // namespace
}  // namespace tl::test
