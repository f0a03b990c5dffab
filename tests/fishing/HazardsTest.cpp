#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/AmbientMotion.h"
#include "engine/render/SpriteRenderer.h"
#include "fishing/DeapLines.h"
#include "fishing/Debris.h"
#include "fishing/FishGSL.h"
#include "fishing/FishMove.h"
#include "fishing/LeiDianCtr.h"
#include "fishing/LightningFlash.h"
#include "fishing/Wall.h"
#include "fishing/WaveAnim.h"
#include "support/FishingRunFixture.h"

namespace tl {
namespace {

using test::FishingRunTest;

class HazardsTest : public FishingRunTest {
protected:
    // A wall at the origin with escape points; one lies outside the sea and must never be chosen.
    BoxCollider2D* MakeWall(std::initializer_list<glm::vec3> points) {
        Node* rock = Node::Create("Rock");
        rock->tag = "Wall";
        auto* wall = rock->AddComponent<Wall>();
        for (glm::vec3 p : points) {
            Node* point = Node::Create("P", rock);
            point->SetPosition(p);
            wall->points.emplace_back(point);
        }
        return rock->AddComponent<BoxCollider2D>();
    }
    template <class T>
    T* Swimmer(glm::vec3 at) {
        Node* n = Node::Create("Swimmer", fishParent);
        n->SetPosition(at);
        return n->AddComponent<T>();
    }
};

TEST_F(HazardsTest, SwimmersEscapeAWallTowardItsNearestPointInsideTheSea) {
    Build(0);
    EmptySea();
    BoxCollider2D* rock = MakeWall({{30, -10, 0}, {-8, -14, 0}, {6, -8, 0}});
    auto* fish = Swimmer<FishMove>({24, -10, 0});
    Frames(70);  // its first turn is over (without a row it does not swim off meanwhile)
    ASSERT_FALSE(fish->isRotating);
    fish->OnTriggerEnter2D(rock);
    ASSERT_TRUE(fish->moveTagert);
    EXPECT_EQ(fish->moveTagert->position(), glm::vec3(6, -8, 0));  // (30, -10) is beyond the sea's edge
    EXPECT_EQ(fish->direction, -1);
    EXPECT_EQ(fish->speedAdd, 5.f);
    EXPECT_EQ(fish->rotateAngle, glm::vec3(0, 180, 45));  // left and up, toward the point
    // A second wall while it turns is ignored; leaving a wall lets it choose its own way again.
    BoxCollider2D* other = MakeWall({{-20, -30, 0}});
    fish->OnTriggerEnter2D(other);
    EXPECT_EQ(fish->moveTagert->position(), glm::vec3(6, -8, 0));
    fish->OnTriggerExit2D(rock);
    EXPECT_FALSE(fish->moveTagert);

    // Debris only heads for the point: no burst.
    auto* drift = Swimmer<Debris>({-2, -12, 0});
    Frames(1);
    float burst = drift->speedAdd;
    drift->OnTriggerEnter2D(rock);
    ASSERT_TRUE(drift->moveTagert);
    EXPECT_EQ(drift->moveTagert->position(), glm::vec3(-8, -14, 0));
    EXPECT_EQ(drift->direction, -1);
    EXPECT_EQ(drift->speedAdd, burst);
}

TEST_F(HazardsTest, GatekeepersTakeTheirPlaceAndBobUntilCaught) {
    Build(0);
    EmptySea();
    auto* keeper = Swimmer<FishGSL>({3, -50, 0});
    keeper->posX = -12;
    keeper->posY = -80;
    keeper->updownSpeed = 0.6f;
    Frames(2);
    EXPECT_EQ(keeper->node()->localPosition(), glm::vec3(3, -50, 0));  // not yet: no bobbing either
    keeper->updown = true;
    Frames(10);
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 400; ++i) {
        Frames(1);
        glm::vec3 p = keeper->node()->localPosition();
        EXPECT_EQ(p.x, -12.f);
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
    }
    EXPECT_NEAR(lowest, -80.6f, 0.05f);
    EXPECT_NEAR(highest, -79.4f, 0.05f);
    keeper->inited = false;  // what a catch does
    glm::vec3 still = keeper->node()->localPosition();
    Frames(20);
    EXPECT_EQ(keeper->node()->localPosition(), still);
}

TEST_F(HazardsTest, LightningStrikesOnlyHiddenFlashesAfterTheFirstSecond) {
    Random::Seed(3);
    Node* holder = Node::Create("Lightning");
    auto* ctrl = holder->AddComponent<LeiDianCtr>();
    std::vector<LightningFlash*> flashes;
    for (int i = 0; i < 6; ++i) {
        Node* f = Node::Create("Flash", holder);
        auto* flash = f->AddComponent<LightningFlash>();
        flash->life = 0.3f;
        flashes.push_back(flash);
        ctrl->leidians.emplace_back(f);
    }
    Frames(1);
    for (auto* f : flashes) EXPECT_FALSE(f->node()->activeSelf());
    Frames(50);
    for (auto* f : flashes) EXPECT_FALSE(f->node()->activeSelf());  // the first second is calm
    // Over a minute every flash strikes, and each one hides itself within its life.
    std::vector<int> strikes(flashes.size()), shownFor(flashes.size());
    std::vector<bool> was(flashes.size(), false);
    int longest = 0;
    for (int frame = 0; frame < 3600; ++frame) {
        Frames(1);
        for (size_t i = 0; i < flashes.size(); ++i) {
            bool on = flashes[i]->node()->activeSelf();
            if (on && !was[i]) ++strikes[i];
            shownFor[i] = on ? shownFor[i] + 1 : 0;
            longest = std::max(longest, shownFor[i]);
            was[i] = on;
        }
    }
    for (int n : strikes) {
        EXPECT_GE(n, 2);
        EXPECT_LT(n, 40);  // about one chance in three every two seconds
    }
    EXPECT_LE(longest, 20);
}

TEST_F(HazardsTest, WavesStepByTheirSpeedAndDepthLinesFollowTheirSpacing) {
    Node* sea = Node::Create("Waves");
    auto* waves = sea->AddComponent<WaveAnim>();
    Node* a = Node::Create("A", sea);
    Node* b = Node::Create("B", sea);
    b->SetPosition({4, 0, 0});
    waves->items = {Ref<Node>(a), Ref<Node>(b)};
    Frames(30);
    EXPECT_EQ(a->position().x, 0.f);  // speed 0: still
    waves->speed = 0.5f;
    Frames(29);
    EXPECT_EQ(a->position().x, 0.5f);  // the first step comes at once
    Frames(3);
    EXPECT_EQ(a->position().x, 1.f);
    EXPECT_EQ(b->position().x, 5.f);
    EXPECT_EQ(waves->len, 2);

    Node* marks = Node::Create("Marks");
    marks->SetActive(false);
    auto* lines = marks->AddComponent<DeapLines>();
    for (int i = 0; i < 3; ++i) lines->lines.emplace_back(Node::Create("L", marks));
    lines->ratio = 70;
    marks->SetActive(true);
    Frames(1);
    EXPECT_EQ(lines->lines[2]->localPosition(), glm::vec3(0, -210, 0));
    lines->ratio = 35;
    Frames(1);
    EXPECT_EQ(lines->lines[0]->localPosition(), glm::vec3(0, -35, 0));
    EXPECT_EQ(lines->lines[2]->localPosition(), glm::vec3(0, -105, 0));
}

// Waves started between two tenths, and a late frame on the way, still step in the frames where the
// dock's ambient motion steps: an idle window showing both redraws once per step, not for each apart.
TEST_F(HazardsTest, WaveStepsFallOnTheGameClockWithTheAmbientMotion) {
    Frames(7);
    Node* fish = Node::Create("Fish");
    auto* swim = fish->AddComponent<AmbientMotion>();
    swim->velocity = {1, 0};
    Node* sea = Node::Create("Waves");
    auto* waves = sea->AddComponent<WaveAnim>();
    waves->speed = 0.2f;
    Node* wave = Node::Create("W", sea);
    waves->items = {Ref<Node>(wave)};
    Frames(1);
    EXPECT_EQ(wave->position().x, 0.2f) << "the first step comes at once";
    int waveSteps = 0, changedFrames = 0;
    for (int i = 0; i < 150; ++i) {
        float w = wave->position().x, f = fish->position().x;
        if (i == 40)
            World::RunFrames(1, 0.07f);  // a late frame
        else
            Frames(1);
        bool waveMoved = wave->position().x != w, fishMoved = fish->position().x != f;
        if (waveMoved) {
            ++waveSteps;
            double sinceStep = std::fmod(Time::time() + 1e-6, 0.2);
            EXPECT_LT(sinceStep, 0.07 + 2e-6) << "a wave step off the clock at " << Time::time();
            EXPECT_TRUE(fishMoved) << "the waves stepped alone at " << Time::time();
        }
        changedFrames += waveMoved || fishMoved;
    }
    EXPECT_GE(waveSteps, 11);
    EXPECT_LE(waveSteps, 13);
    EXPECT_LE(changedFrames, 26) << "about ten changed frames a second over 2.5 s";
}

}  // namespace
}  // namespace tl
