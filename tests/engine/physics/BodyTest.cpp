// Falling and moving bodies, measured against a Box2D world stepping the same body.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/Rigidbody2D.h"

namespace tl::test {
namespace {

// Height of a Box2D body dropped from 0 after `steps` steps of 1/60 s.
float Box2DDrop(float gravityScale, int steps) {
    // CreateBody copies the definition, so type and gravity scale must be set before it.
    b2World world(b2Vec2(0, -9.81f));
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.gravityScale = gravityScale;
    b2Body* body = world.CreateBody(&def);
    b2CircleShape shape;
    shape.m_radius = 0.1f;
    body->CreateFixture(&shape, 1);
    // The 8 velocity and 3 position iterations serve contacts and joints, so they do not affect a
    // lone body.
    for (int i = 0; i < steps; ++i) world.Step(1.f / 60, 8, 3);
    return body->GetPosition().y;
}

TEST_F(PhysicsTest, FallingBodyHeightAfterOneSecond) {
    for (float scale : {1.f, 2.5f, 0.f}) {
        SCOPED_TRACE(scale);
        Node* n = Node::Create("Spine");
        auto* body = n->AddComponent<Rigidbody2D>();
        body->gravityScale = scale;
        Frames(60);
        float expected = Box2DDrop(scale, 60);
        EXPECT_NEAR(n->position().y, expected, 1e-4f);
        EXPECT_NEAR(body->velocity.y, -9.81f * scale, 1e-4f);
        EXPECT_FLOAT_EQ(n->position().x, 0);
        // Velocity is updated before position, so 60 steps fall 9.81 / 3600 * (1 + 2 + ... + 60) =
        // 9.81 * 1830 / 3600, about 4.987, where the exact parabola gives 4.905.
        if (scale == 1) {
            EXPECT_NEAR(expected, -0.5f * 9.81f * (61.f / 60), 1e-3f);  // semi-implicit Euler
        }
        World::Shutdown();
    }
}

TEST_F(PhysicsTest, BodyTypesAndTheGameClock) {
    Node* parent = Node::Create("Grid");
    // With this uneven scale and turn, a world displacement added directly to the child's local
    // position would come out slanted and stretched.
    parent->SetLocalScale(glm::vec3(2, 0.5f, 1));
    parent->SetLocalEulerAngles({0, 0, 30});
    Node* spine = Node::Create("Spine", parent);
    spine->AddComponent<Rigidbody2D>();
    Node* kin = Node::Create("Kinematic");
    auto* kb = kin->AddComponent<Rigidbody2D>();
    kb->bodyType = RigidbodyType2D::Kinematic;
    // One second at this velocity must end at (1, 2) with a 90 degree turn, which also shows that
    // gravity leaves a kinematic body alone.
    kb->velocity = {1, 2};
    kb->angularVelocity = 90;
    Node* still = Node::Create("Static");
    auto* sb = still->AddComponent<Rigidbody2D>();
    sb->bodyType = RigidbodyType2D::Static;
    // A static body must ignore its velocity, so this would show up as movement if it were
    // applied.
    sb->velocity = {5, 5};

    Frames(60);
    // The spine falls straight down in the world, whatever its parent's placement.
    EXPECT_NEAR(spine->position().x, 0, 1e-4f);
    EXPECT_NEAR(spine->position().y, Box2DDrop(1, 60), 1e-3f);
    EXPECT_NEAR(kin->position().x, 1, 1e-4f);
    EXPECT_NEAR(kin->position().y, 2, 1e-4f);
    EXPECT_NEAR(kin->eulerAngles().z, 90, 1e-2f);
    EXPECT_EQ(still->position(), glm::vec3(0));

    Time::SetTimeScale(0);
    glm::vec3 before = spine->position();
    Frames(30);
    EXPECT_EQ(spine->position(), before);
    // The clock runs again before the body is disabled, so only the disabling can hold it still in
    // the next frames.
    Time::SetTimeScale(1);
    spine->GetComponent<Rigidbody2D>()->SetEnabled(false);
    Frames(5);
    EXPECT_EQ(spine->position(), before);
}

TEST_F(PhysicsTest, FallingSpineLeavesTheKnife) {
    auto* knife = Make<BoxCollider2D>("Knife", {0, 0});
    auto* spine = Make("Spine", {0, 0.2f});
    Frames(1);
    EXPECT_EQ(Take(), (Log{"Knife.Enter(Spine)", "Spine.Enter(Knife)"}));
    // The body is added only after the enter events are taken. In 30 frames it falls 9.81 * 465 /
    // 3600, about 1.27, from 0.2 to about -1.07, clear of the knife.
    spine->node()->AddComponent<Rigidbody2D>();
    Frames(30);
    EXPECT_EQ(Take(), (Log{"Knife.Exit(Spine)", "Spine.Exit(Knife)"}));
    EXPECT_FALSE(knife->IsTouching(spine));
}

}  // namespace
}  // namespace tl::test
