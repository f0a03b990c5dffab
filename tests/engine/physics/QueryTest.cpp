// Ray casts, point queries and nearest points against every collider kind, rotated and scaled.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/PolygonCollider2D.h"

namespace tl::test {
namespace {

constexpr float kEps = 1e-4f;
const float kRoot2 = std::sqrt(2.f);

// The do and while wrapper makes the two checks act as one statement. Both arguments are evaluated
// twice, once per axis, so they must have no side effects.
#define EXPECT_VEC2_NEAR(a, b)                 \
    do {                                       \
        EXPECT_NEAR((a).x, (b).x, kEps) << #a; \
        EXPECT_NEAR((a).y, (b).y, kEps) << #a; \
    } while (0)

// Each row builds its own scene, casts one ray and states the expected hit. For a hit, point is
// the origin plus the unit direction times dist.
TEST_F(PhysicsTest, RaycastCases) {
    // The layers must exist before NameToLayer and GetMask look up Wall by name.
    LayerMask::DefineGameLayers();
    const int wall = LayerMask::NameToLayer("Wall");
    struct Case {
        const char* name;
        // Kept as a function so that the colliders are created only when the row runs; built
        // together, all the scenes would overlap in one world.
        std::function<void()> scene;
        glm::vec2 origin, dir;
        float distance;
        uint32_t mask;
        unsigned flags;
        const char* hit;  // node name, or nullptr for none
        glm::vec2 point, normal;
        // Distance along the ray in world units, also used to derive the expected fraction.
        float dist;
    };
    // Solid by default, unlike Make, whose colliders are triggers unless told otherwise.
    auto box = [this](const char* name, glm::vec2 pos, glm::vec2 size, float angle = 0,
                      bool trigger = false) {
        auto* b = Make<BoxCollider2D>(name, pos, trigger);
        b->size = size;
        b->node()->SetLocalEulerAngles({0, 0, angle});
        return b;
    };
    const uint32_t all = LayerMask::kEverything;
    const unsigned def = kQueryDefault;
    std::vector<Case> cases = {
        {"box ahead",
         [&] {
             box("B", {5, 0}, {2, 2});
         },
         {0, 0},
         {1, 0},
         10,
         all,
         def,
         "B",
         {4, 0},
         {-1, 0},
         4},
        {"direction need not be unit",
         [&] {
             // The box face is at 5 - 1 = 4. The direction has length 7, yet the distance must
             // stay 4, so it counts world units and not multiples of the direction.
             box("B", {5, 0}, {2, 2});
         },
         {0, 0},
         {7, 0},
         10,
         all,
         def,
         "B",
         {4, 0},
         {-1, 0},
         4},
        {"too short",
         [&] {
             // The face at x = 4 lies 0.1 beyond the ray's end.
             box("B", {5, 0}, {2, 2});
         },
         {0, 0},
         {1, 0},
         3.9f,
         all,
         def,
         nullptr,
         {},
         {},
         0},
        {"zero direction",
         [&] {
             // A zero vector has no direction to normalise, so the expected answer is no hit.
             box("B", {5, 0}, {2, 2});
         },
         {0, 0},
         {0, 0},
         10,
         all,
         def,
         nullptr,
         {},
         {},
         0},
        {"unbounded",
         [&] {
             box("B", {500, 0}, {2, 2});
         },
         {0, 0},
         {1, 0},
         Physics2D::kInfinity,
         all,
         def,
         "B",
         {499, 0},
         {-1, 0},
         499},
        {"nearest of two",
         [&] {
             // The farther box is created first, so returning the first collider made would fail
             // this row.
             box("Far", {8, 0}, {2, 2});
             box("Near", {5, 0}, {2, 2});
         },
         {0, 0},
         {1, 0},
         20,
         all,
         def,
         "Near",
         {4, 0},
         {-1, 0},
         4},
        {"mask skips the near one",
         [&] {
             box("Far", {8, 0}, {2, 2})->node()->layer = wall;
             box("Near", {5, 0}, {2, 2});
         },
         {0, 0},
         {1, 0},
         20,
         LayerMask::GetMask({"Wall"}),
         def,
         "Far",
         {7, 0},
         {-1, 0},
         7},
        {"mask hits nothing",
         [&] {
             box("B", {5, 0}, {2, 2});
         },
         {0, 0},
         {1, 0},
         10,
         LayerMask::GetMask({"Wall"}),
         def,
         nullptr,
         {},
         {},
         0},
        {"trigger wall is hit",
         [&] {
             box("T", {5, 0}, {2, 2}, 0, true);
         },
         {0, 0},
         {1, 0},
         10,
         all,
         def,
         "T",
         {4, 0},
         {-1, 0},
         4},
        {"triggers left out on request",
         [&] {
             // The flags leave out kQueryHitTriggers, so the ray passes the trigger at 4 and stops
             // at the solid face at 9 - 1 = 8.
             box("T", {5, 0}, {2, 2}, 0, true);
             box("S", {9, 0}, {2, 2});
         },
         {0, 0},
         {1, 0},
         20,
         all,
         kQueryStartInColliders,
         "S",
         {8, 0},
         {-1, 0},
         8},
        {"starts inside",
         [&] {
             // A ray starting inside reports its own origin at distance 0, with a normal opposite
             // to its direction: (0, -1) gives (0, 1).
             box("B", {5, 0}, {2, 2});
         },
         {5, 0.5f},
         {0, -1},
         10,
         all,
         def,
         "B",
         {5, 0.5f},
         {0, 1},
         0},
        {"starts inside, reported from outside only",
         [&] {
             box("B", {5, 0}, {2, 2});
             // Without kQueryStartInColliders the enclosing box is skipped, including its far
             // side. The next surface is the top of C at -4 + 1 = -3, which is 3.5 below the start
             // at 0.5.
             box("C", {5, -4}, {2, 2});
         },
         {5, 0.5f},
         {0, -1},
         10,
         all,
         kQueryHitTriggers,
         "C",
         {5, -3},
         {0, 1},
         3.5f},
        {"rotated box",
         [&] {
             // Turned by 45 degrees, the box becomes a diamond with half diagonal root 2. At
             // height 0.5 its left edge is root 2 - 0.5 from the centre, so x is about 4.086, on
             // the upper left face.
             box("R", {5, 0}, {2, 2}, 45);
         },
         {0, 0.5f},
         {1, 0},
         10,
         all,
         def,
         "R",
         {5 - (kRoot2 - 0.5f), 0.5f},
         {-1 / kRoot2, 1 / kRoot2},
         5 - (kRoot2 - 0.5f)},
        {"scaled box",
         [&] {
             // Scale 4 turns the half width 0.5 into 2, so the left face is at 5 - 2 = 3.
             box("S", {5, 0}, {1, 1})->node()->SetLocalScale(glm::vec3(4, 1, 1));
         },
         {0, 0},
         {1, 0},
         10,
         all,
         def,
         "S",
         {3, 0},
         {-1, 0},
         3},
        {"circle from above",
         [&] {
             Make("C", {2, 0})->radius = 1;
         },
         {2, 5},
         {0, -1},
         10,
         all,
         def,
         "C",
         {2, 1},
         {0, 1},
         4},
        {"capsule round end",
         [&] {
             auto* c = Make<CapsuleCollider2D>("P", {0, 0});
             // Width 1 gives end radius 0.5, so the end centres lie at y = 1 and -1 and the top at
             // 1.5, which is 3.5 below the origin.
             c->size = {1, 3};
         },
         {0, 5},
         {0, -1},
         10,
         all,
         def,
         "P",
         {0, 1.5f},
         {0, 1},
         3.5f},
        {"capsule flank",
         [&] {
             auto* c = Make<CapsuleCollider2D>("P", {0, 0});
             // Height 0.5 is between the end centres, so the ray meets the straight side at x =
             // -0.5.
             c->size = {1, 3};
         },
         {-5, 0.5f},
         {1, 0},
         10,
         all,
         def,
         "P",
         {-0.5f, 0.5f},
         {-1, 0},
         4.5f},
        {"triangle",
         [&] {
             // The long side is the line x + y = 2, which the diagonal ray meets at (1, 1), two
             // diagonal units or 2 * root 2 from (3, 3).
             Make<PolygonCollider2D>("T", {0, 0})->points = {{0, 0}, {2, 0}, {0, 2}};
         },
         {3, 3},
         {-1, -1},
         10,
         all,
         def,
         "T",
         {1, 1},
         {1 / kRoot2, 1 / kRoot2},
         2 * kRoot2},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.name);
        k.scene();
        RaycastHit2D hit = Physics2D::Raycast(k.origin, k.dir, k.distance, k.mask, k.flags);
        if (!k.hit) {
            EXPECT_FALSE(hit);
        } else {
            // Fatal, because the lines below dereference the collider; a miss here ends the whole
            // test, not just this row.
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit.collider->node()->name, k.hit);
            EXPECT_VEC2_NEAR(hit.point, k.point);
            EXPECT_VEC2_NEAR(hit.normal, k.normal);
            EXPECT_NEAR(hit.distance, k.dist, kEps);
            // A fraction of an infinite length means nothing, so the unbounded row skips it. For
            // the first row it is 4 / 10 = 0.4.
            if (std::isfinite(k.distance)) {
                EXPECT_NEAR(hit.fraction, k.dist / k.distance, kEps);
            }
        }
        // Rows reuse the same positions, so colliders left over from one would be hit by the next.
        World::Shutdown();
    }
}

TEST_F(PhysicsTest, RaycastSeesNodesMovedThisFrameAndAllHitsInOrder) {
    auto* a = Make<BoxCollider2D>("A", {0, 0}, false);
    Make<BoxCollider2D>("B", {0, 0}, false)->node()->SetLocalPosition({3, 0, 0});
    Frames(1);
    // The query must read the current transform. With the old position, A would still be at the
    // origin and come before B; now its near face is at 6 - 0.5 = 5.5.
    Move(a, {6, 0});  // no physics step in between
    auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->node()->name, "B");
    EXPECT_EQ(all[1].collider->node()->name, "A");
    EXPECT_NEAR(all[1].distance, 5.5f, kEps);
}

TEST_F(PhysicsTest, OverlapPointPrefersTheNearestToTheCamera) {
    auto* back = Make<BoxCollider2D>("Back", {0, 0});
    auto* front = Make<BoxCollider2D>("Front", {0.2f, 0});
    // Make places nodes at z = 0, so depth is set here. The smaller z counts as nearer to the
    // camera, which puts Front at -1 ahead of Back at 5.
    back->node()->SetLocalPosition({0, 0, 5});
    front->node()->SetLocalPosition({0.2f, 0, -1});
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}), front);
    EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0}), (std::vector<Collider2D*>{front, back}));
    // Front starts at 0.2 - 0.5 = -0.3, so only Back covers this point.
    EXPECT_EQ(Physics2D::OverlapPoint({-0.4f, 0}), back);
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}, LayerMask::kEverything, 0), nullptr);  // both triggers
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
    front->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}), back);
}

TEST_F(PhysicsTest, ClosestPointCases) {
    struct Case {
        const char* name;
        std::function<Collider2D*()> make;
        glm::vec2 query, expected;
    };
    // The query (3, 4) has length 5, so on this unit circle its nearest point is (3, 4) / 5 =
    // (0.6, 0.8). A point inside is its own nearest point.
    auto circle = [this] {
        auto* c = Make("C", {0, 0});
        c->radius = 1;
        return c;
    };
    auto square = [this](float angle) {
        // The angle is captured by value because the returned function runs after square has
        // returned. At 45 degrees a corner lies on the x axis at root 2.
        return [this, angle] {
            auto* b = Make<BoxCollider2D>("B", {0, 0});
            b->size = {2, 2};
            b->node()->SetLocalEulerAngles({0, 0, angle});
            return b;
        };
    };
    auto triangle = [this] {
        auto* p = Make<PolygonCollider2D>("T", {0, 0});
        p->points = {{0, 0}, {2, 0}, {0, 2}};
        return p;
    };
    auto capsule = [this] {
        auto* c = Make<CapsuleCollider2D>("P", {0, 0});
        c->size = {1, 3};
        return c;
    };
    std::vector<Case> cases = {
        {"circle outside", circle, {3, 4}, {0.6f, 0.8f}},
        {"circle inside", circle, {0.2f, 0.1f}, {0.2f, 0.1f}},
        {"circle offset and scaled",
         [&] {
             // Scale 2 applies to offset and radius alike: the centre moves to 2 and the radius
             // becomes 2, so the rightmost point is 4.
             auto* c = circle();
             c->offset = {1, 0};
             c->node()->SetLocalScale(2);
             return c;
         },
         {10, 0},
         {4, 0}},
        {"box side", square(0), {3, 0.5f}, {1, 0.5f}},
        {"box corner", square(0), {3, 3}, {1, 1}},
        {"box inside", square(0), {0.5f, -0.2f}, {0.5f, -0.2f}},
        {"rotated box corner", square(45), {3, 0}, {kRoot2, 0}},
        {"triangle hypotenuse", triangle, {2, 2}, {1, 1}},
        {"triangle vertex", triangle, {-1, -1}, {0, 0}},
        {"triangle inside", triangle, {0.3f, 0.3f}, {0.3f, 0.3f}},
        {"capsule flank", capsule, {2, 0.5f}, {0.5f, 0.5f}},
        {"capsule end", capsule, {0, 5}, {0, 1.5f}},
        {"capsule inside end", capsule, {0.1f, 1.3f}, {0.1f, 1.3f}},
        {"disabled collider still answers",
         [&] {
             auto* c = circle();
             // Unlike OverlapPoint, which passes over disabled colliders, ClosestPoint must still
             // compute from the shape.
             c->SetEnabled(false);
             return c;
         },
         {0, 2},
         {0, 1}},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.name);
        Collider2D* c = k.make();
        EXPECT_VEC2_NEAR(c->ClosestPoint(k.query), k.expected);
        World::Shutdown();
    }
}

TEST_F(PhysicsTest, ClosestPointFollowsAMirroredNode) {
    // A fish turned to a y angle of 180 is mirrored: its offset points the other way.
    auto* c = Make("Fish", {0, 0});
    c->offset = {1, 0};
    c->radius = 0.5f;
    // The turn about y maps the offset 1 to -1, so the circle's left edge is at -1 - 0.5 = -1.5.
    // The bounds must follow the same mirrored centre.
    c->node()->SetLocalEulerAngles({0, 180, 0});
    EXPECT_VEC2_NEAR(c->ClosestPoint({-5, 0}), glm::vec2(-1.5f, 0));
    EXPECT_VEC2_NEAR(c->bounds().center(), glm::vec2(-1, 0));
}

}  // namespace
}  // namespace tl::test
