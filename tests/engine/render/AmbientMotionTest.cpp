// Ambient motion (discrete steps, wrapping and turning back inside its range, only the parts in use) and
// culling of what is out of view.
#include "RenderFixture.h"
#include "engine/core/Time.h"
#include "engine/render/AmbientMotion.h"

namespace tl::test {
namespace {

// Steps fall on the game clock's tenths, whenever a motion started, so motions started in different
// frames step in the same frame (an idle window redraws once per step).
TEST_F(RenderTest, AmbientMotionStepsAtItsRateAndAnnouncesTheNextStep) {
    auto tenthAfter = [](double t) { return (std::floor(t * 10 + 1e-9) + 1) / 10; };
    Node* n = Node::Create("Cloud");
    n->SetPosition({1, 2, 0});
    auto* m = n->AddComponent<AmbientMotion>();
    m->velocity = {1, 0};
    m->stepsPerSecond = 10;
    Frames(1);  // started: the pose at its time 0
    double start1 = Time::time();
    EXPECT_NEAR(n->position().x, 1, 1e-4);
    Node* late = Node::Create("Fish");
    auto* m2 = late->AddComponent<AmbientMotion>();
    m2->velocity = {1, 0};
    m2->stepsPerSecond = 10;
    Frames(1);
    double start2 = Time::time();
    double tenth = tenthAfter(start2);
    ASSERT_LT(start2 + 1 / 60.0, tenth) << "the test wants a frame before the next tenth";
    Time::TakeWake();
    Frames(1);
    EXPECT_NEAR(n->position().x, 1, 1e-4);
    EXPECT_NEAR(late->position().x, 0, 1e-4);
    EXPECT_NEAR(Time::TakeWake(), tenth - Time::time(), 1e-4);
    while (Time::time() + 1e-9 < tenth) {
        EXPECT_NEAR(n->position().x, 1, 1e-4);
        Frames(1);
    }
    // Both stepped in this frame, each by its time since it started.
    float x1 = n->position().x, x2 = late->position().x;
    EXPECT_GT(x2, 0.02f);
    EXPECT_NEAR(x1 - 1 - x2, start2 - start1, 1e-4);
    EXPECT_NEAR(n->position().y, 2, 1e-4);
    Frames(2);
    EXPECT_EQ(n->position().x, x1) << "holds until the next tenth";
}

TEST_F(RenderTest, AmbientMotionWrapsOrTurnsBackInsideItsRange) {
    struct Case {
        bool bounce;
        double seconds;
        float x;
        bool flipped;
    };
    // From x 0 at 2 units per second inside [-1, 3].
    const Case cases[] = {{false, 1.0, 2, false}, {false, 2.0, 0, false}, {false, 2.5, 1, false},
                          {true, 1.0, 2, false},  {true, 2.0, 2, true},   {true, 4.0, 0, false}};
    for (const Case& c : cases) {
        Node* n = Node::Create("Fish");
        auto* sr = n->AddComponent<SpriteRenderer>();
        auto* m = n->AddComponent<AmbientMotion>();
        m->velocity = {2, 0};
        m->range = {-1, 0, 3, 0};
        m->bounce = c.bounce;
        m->facing = Ref<SpriteRenderer>(sr);
        Frames(1);
        m->Pose(c.seconds);
        EXPECT_NEAR(n->position().x, c.x, 1e-4) << "bounce " << c.bounce << " at " << c.seconds;
        EXPECT_EQ(sr->flipX, c.flipped) << "bounce " << c.bounce << " at " << c.seconds;
        Destroy(n);
    }
}

TEST_F(RenderTest, BreathingAndTiltLeaveThePositionToItsOwnMover) {
    Node* n = Node::Create("Walker");
    n->SetLocalScale({-1, 2, 1});
    auto* m = n->AddComponent<AmbientMotion>();
    m->breathe = 0.1f;
    m->tilt = 10;
    m->period = 1;
    Frames(1);
    n->SetPosition({5, 0, 0});  // walking
    m->Pose(0.25);              // top of the sway
    EXPECT_NEAR(n->position().x, 5, 1e-4);
    EXPECT_NEAR(n->localScale().x, -1, 1e-4);
    EXPECT_NEAR(n->localScale().y, 2.2f, 1e-4);
    EXPECT_NEAR(n->localEulerAngles().z, 10, 1e-3);
}

}  // namespace
}  // namespace tl::test

namespace tl::test {
namespace {

// Renderers wholly outside the view are not drawn at all; one reaching into it is.
TEST_F(RenderTest, SpritesOutsideTheViewAreCulled) {
    MakeCamera();
    struct Case {
        float x;
        bool flipX;
        uint64_t quads;
    };
    // The view spans x -9.6..9.6; a 1-unit sprite at 10 reaches in to 9.5.
    const Case cases[] = {{0, false, 1}, {10, false, 1}, {12, false, 0}, {-12, true, 0}};
    auto* s = MakeSprite("S", SolidSprite(Color{1, 0, 0, 1}), {0, 0, 0});
    for (const Case& c : cases) {
        s->node()->SetPosition({c.x, 0, 0});
        s->flipX = c.flipX;
        Render();
        EXPECT_EQ(Graphics::rectQuads(), c.quads) << "at " << c.x;
    }
}

}  // namespace
}  // namespace tl::test
