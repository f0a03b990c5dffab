/*
 * Follows a sea's population from table rows to placed swimmers, through hits, catches and
 * removal, to the refill at the next cast. Each test first calls Build for an area; most then swap
 * in a few rows of their own, so that the expected counts and positions follow from the row's
 * numbers. The manager places swimmers in InitFishsNow and renews them in CheckFishs or
 * CheckDragonChest, which the tests call directly instead of making a cast. Removals and
 * animations need game time, so Frames must run before their outcome is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config/IFishConfig.h"
#include "engine/core/Clock.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "fishing/FishMove.h"
#include "support/FishingRunFixture.h"

namespace tl {
namespace {

using test::FishingRunTest;

// Row writes its values in exactly this column order; a column added or moved here must be changed
// there too.
const char* kHeader =
    "id,type,name,rarity,star,hp,scaleCount,scaleDurability,size,icon,minDepth,maxDepth,maxCount,season,cash,"
    "appear,nameCN,nameEN,linMin,linMax,linWorth\r\n";

// A fish-table row with the columns the population reads; ids must have a swimmer of the area.
std::string Row(int id, int type, int rarity, int hp, int minDepth, int maxDepth, int maxCount, float appear,
                const char* icon = "clownfish") {
    // Columns without a parameter get fixed values, such as star 1, size 1 and cash 10, so a test
    // names only what it varies.
    return std::to_string(id) + "," + std::to_string(type) + ",f," + std::to_string(rarity) + ",1," +
           std::to_string(hp) + ",10,2,1," + icon + "," + std::to_string(minDepth) + "," +
           std::to_string(maxDepth) + "," + std::to_string(maxCount) + ",1,10," + std::to_string(appear) +
           ",鱼,Fish,2,3,3\r\n";
}

class FishTest : public FishingRunTest {
protected:
    // Replaces the area's fish table and builds the population from it.
    void Table(const std::string& rows) {
        // Swimmers of the previous table must go first, or a second call in the same test would
        // count them along with the new ones.
        EmptySea();
        config->ParseTable("FishConfig", std::string(kHeader) + rows);
        manager->InitFishsNow();
    }
    // Reads fishConfig of every swimmer unchecked, so it suits only a sea whose swimmers all came
    // from table rows.
    int Placed(int id) const {
        int n = 0;
        for (FishBase* f : manager->Swimmers()) n += f->fishConfig->id == id;
        return n;
    }
    FishBase* Find(int id) const {
        for (FishBase* f : manager->Swimmers())
            if (f->fishConfig->id == id) return f;
        return nullptr;
    }
    // Hits until caught and lets the catch animation end.
    void Catch(FishBase* f) {
        // One blow far above the hp used in these rows; the 40 frames, about 0.67 s, outlast the
        // pop that ends in the swimmer's removal.
        f->OnHitFish(100000);
        Frames(40);
    }
};

TEST_F(FishTest, EachRowRollsOnceAndPlacesItsKindInItsBand) {
    Build(0);
    Table(Row(1001, 1, 0, 1, 0, 45, 5, 0) + Row(1002, 1, 0, 1, 0, 45, 0, 1) +
          Row(1003, 1, 0, 1, 100, 100, 3, 1) + Row(1004, 1, 0, 1, 10, 20, 4, 1));
    EXPECT_EQ(Placed(1001), 0);  // appear 0
    EXPECT_EQ(Placed(1002), 0);  // maxCount 0
    EXPECT_EQ(Placed(1003), 3);
    for (FishBase* f : manager->Swimmers()) {
        glm::vec3 p = f->node()->localPosition();
        EXPECT_GE(p.x, -25.f);
        EXPECT_LE(p.x, 25.f);
        // Equal depth limits leave no room for chance: 100 m gives -0.7 * 100 - 5 = -75.
        if (f->fishConfig->id == 1003) {
            EXPECT_FLOAT_EQ(p.y, -75.f);
        }
        // The band of 10 to 20 m maps to heights from -12 down to -19, with the deeper end
        // excluded.
        if (f->fishConfig->id == 1004) {
            EXPECT_LE(p.y, -0.7f * 10 - 5 + 1e-4f);
            EXPECT_GT(p.y, -0.7f * 20 - 5);
        }
        EXPECT_FLOAT_EQ(f->node()->localScale().x, f->fishConfig->size);
        EXPECT_EQ(f->health, f->fishConfig->hp);
    }
}

TEST_F(FishTest, FestivalKindsStayAwayOnceTheFestivalIsOver) {
    Build(0);
    std::string rows = Row(1001, 1, 0, 1, 0, 45, 2, 1) + Row(1041, 2, 0, 1, 0, 45, 2, 1, "zongzifish") +
                       Row(1051, 4, 0, 1, 0, 45, 2, 1, "glutinousrice");
    Table(rows);
    EXPECT_EQ(Placed(1041), 2);
    EXPECT_EQ(Placed(1051), 2);
    // Presence is decided while the table is placed, so only the rebuild has to run under the
    // pinned date.
    Clock::SetFixed(*Clock::ParseIso("2027-07-01T10:00:00"));
    Table(rows);
    Clock::ClearFixed();
    EXPECT_EQ(Placed(1001), 2);
    EXPECT_EQ(Placed(1041), 0);
    EXPECT_EQ(Placed(1051), 0);
}

TEST_F(FishTest, CaughtSwimmersComeBackAtTheNextCastAndHitOnesHealUp) {
    Build(0);
    Table(Row(1001, 1, 0, 3, 0, 45, 2, 1));
    auto swimmers = manager->Swimmers();
    ASSERT_EQ(swimmers.size(), 2u);
    // Refs turn empty when their fish is destroyed, which lets the test see the removal; the raw
    // pointers in swimmers would dangle.
    Ref<FishBase> hit(swimmers[0]), caught(swimmers[1]);
    hit->OnHitFish(1);
    EXPECT_EQ(hit->health, 2);
    Catch(caught.get());
    EXPECT_FALSE(caught);
    // Refills the kind to its maxCount of 2 and restores the survivor from 2 to 3 hp. It is the
    // same object that heals, not a replacement.
    manager->CheckFishs();
    Frames(1);
    EXPECT_EQ(Placed(1001), 2);
    EXPECT_EQ(hit->health, 3);
}

TEST_F(FishTest, GatekeepersComeOneByOneThenTheCaveOpensAndTheDragonStartsOver) {
    Node* cave = Node::Create(FishManager::kCaveName);
    Build(0);  // area 0: gatekeepers 1081, 1082, 1083 and the dragon 1090
    auto& special = GameData::Single().SpecialFish();
    // shgs is the position in GSLIDS of the gatekeeper due next: 1 selects 1082. It is set before
    // InitFishsNow, which places only that one.
    special.shgs = 1;
    EmptySea();
    manager->InitFishsNow();
    EXPECT_EQ(manager->GSLIDS, (std::vector<int>{1081, 1082, 1083}));
    EXPECT_EQ(Placed(1081), 0);
    EXPECT_EQ(Placed(1082), 1);
    EXPECT_EQ(Placed(1083), 0);
    EXPECT_TRUE(cave->activeSelf());

    Catch(Find(1082));
    EXPECT_EQ(special.shgs, 2);
    manager->CheckFishs();
    EXPECT_EQ(Placed(1083), 1);
    Catch(Find(1083));
    EXPECT_EQ(special.shgs, 3);
    EXPECT_TRUE(special.dragon);
    // With all three gatekeepers caught, shgs is 3, past the end of GSLIDS: this call closes the
    // gatekeeper stage, hides the cave node and brings in the dragon.
    manager->CheckFishs();
    EXPECT_FALSE(cave->activeSelf());
    EXPECT_EQ(manager->GSLConfig.get(), nullptr);

    // Catching the dragon resets the progress to 0, so the next check shows the cave again and
    // places 1081.
    Catch(Find(1090));
    EXPECT_EQ(special.shgs, 0);
    EXPECT_FALSE(special.dragon);
    manager->CheckFishs();
    Frames(1);
    EXPECT_TRUE(cave->activeSelf());
    EXPECT_EQ(Placed(1081), 1);
}

TEST_F(FishTest, ChestsAreRolledEveryCastAndOnlyInArea1) {
    Build(1);
    EmptySea();
    config->ParseTable("FishConfig",
                       std::string(kHeader) + Row(2071, 5, 3, 1, 100, 600, 3, 1, "DragonScaleChest"));
    manager->InitFishsNow();
    // The chest row is only set aside here; CheckDragonChest is what places it.
    EXPECT_EQ(manager->dragonChest.size(), 1u);
    EXPECT_EQ(Placed(2071), 0);  // not before the cast
    manager->CheckDragonChest();
    EXPECT_EQ(Placed(2071), 3);
    // A second roll replaces the chests rather than adding to them: after a frame for the removals
    // there are 3, not 6.
    manager->CheckDragonChest();
    Frames(1);
    EXPECT_EQ(Placed(2071), 3);  // the old ones went, new ones came
    AreaManager::SetCurrentArea(0);
    manager->CheckDragonChest();
    Frames(1);
    EXPECT_EQ(Placed(2071), 3);  // untouched outside area 1
}

TEST_F(FishTest, HealthFlashAndTheCatchCountOnce) {
    Build(0);
    Table(Row(1001, 1, 0, 10, 0, 45, 1, 1));
    // The run must be under way for the catch to be tallied in currentFishCount.
    run->StartFishing();
    FishBase* f = manager->Swimmers().at(0);
    Ref<FishBase> ref(f);
    f->OnHitFish(4);
    EXPECT_EQ(f->health, 6);
    // The flash takes green to 0, and 8 frames later the sprite has its full colour back.
    EXPECT_EQ(f->spriteRenderer->color.g, 0.f);  // red
    Frames(8);
    EXPECT_EQ(f->spriteRenderer->color.g, 1.f);
    f->OnHitFish(4);
    EXPECT_FALSE(f->caught());
    // Health goes 10, 6, 2 and then below zero, so this is the hit that catches.
    f->OnHitFish(4);  // third touch
    EXPECT_TRUE(f->caught());
    EXPECT_FALSE(f->fishCollider->enabled());
    // A hit on a fish already caught must change nothing; both counts below stay at 1.
    f->OnHitFish(4);
    EXPECT_EQ(run->currentFishCount, 1);
    EXPECT_EQ(GameData::Single().FishCount(), 1);
    Frames(40);
    EXPECT_FALSE(ref);  // gone at the end of its pop
}

TEST_F(FishTest, HookHitsOneFishPerHalfSecondAndOnlyThingsTaggedFish) {
    Build(0);
    Table(Row(1001, 1, 0, 5, 0, 45, 2, 1));
    run->StartFishing();
    auto fish = manager->Swimmers();
    ASSERT_EQ(fish.size(), 2u);
    Hook* hook = run->hook.get();
    // The handler is called by hand, so the moment of each touch is set by the frames between
    // calls.
    hook->OnTriggerEnter2D(fish[0]->fishCollider.get());
    Frames(18);  // 0.3 s
    hook->OnTriggerEnter2D(fish[1]->fishCollider.get());
    EXPECT_EQ(fish[0]->health, 5 - hook->Damage());
    EXPECT_EQ(fish[1]->health, 5);
    // 18 + 12 frames make the full half second, so the next touch counts again.
    Frames(12);
    hook->OnTriggerEnter2D(fish[1]->fishCollider.get());
    EXPECT_EQ(fish[1]->health, 5 - hook->Damage());
    // Something tagged "Fish" without a fish component only starts the cooldown.
    Frames(31);
    Node* stone = Node::Create("Stone");
    stone->tag = "Fish";
    auto* box = stone->AddComponent<BoxCollider2D>();
    hook->OnTriggerEnter2D(box);
    // Falls within the cooldown the stone has just started, so this fish still shows only the
    // damage of its first hit.
    hook->OnTriggerEnter2D(fish[0]->fishCollider.get());
    EXPECT_EQ(fish[0]->health, 5 - hook->Damage());
}

TEST_F(FishTest, SwimmersKeepBelowTheSurfaceInsideTheSeaAndInTheirBand) {
    Build(0);
    Table(Row(1001, 1, 0, 5, 0, 45, 1, 1));
    auto* f = dynamic_cast<FishMove*>(manager->Swimmers().at(0));
    ASSERT_NE(f, nullptr);
    Frames(2);
    // Just above the -7.05 limit under the surface: within one frame the fish must be below it and
    // heading down.
    f->node()->SetPosition({0, -7, 0});
    Frames(1);
    EXPECT_LT(f->node()->position().y, -7.05f);
    EXPECT_NEAR(f->node()->localEulerAngles().z, 315.f, 0.5f);  // -45 degrees
    // x = 30 is past the sea's edge at 25, so the next heading must be left, back inside.
    f->node()->SetPosition({30, -20, 0});
    f->GetNextPoint();
    EXPECT_EQ(f->direction, -1);
    // The band's limits, shifted down by offset: climb below it, dive above it.
    EXPECT_FLOAT_EQ(FishMove::Pitch(-0.7f * 45 - 2.8f - 0.1f, 0, 45, 2.8f), 60.f);
    // The upper limit is -0.7 * 10 - 2.8 = -9.8; at -9.7 the fish is above it and dives at 60
    // degrees.
    EXPECT_FLOAT_EQ(FishMove::Pitch(-0.7f * 10 - 2.8f + 0.1f, 10, 45, 2.8f), -60.f);
    // -20 lies inside the band, between -34.3 and -9.8, where the pitch may be anything within 45
    // degrees either way.
    float free = FishMove::Pitch(-20, 10, 45, 2.8f);
    EXPECT_GE(free, -45.f);
    EXPECT_LE(free, 45.f);
    // With the optimisation on, a fish 25 units below the camera stands still.
    status->optimize = true;
    // The distance is measured from the follow node, so it is put at height 0 to make the fish's
    // -25 the full gap.
    follow->node()->SetPosition({0, 0, -10});
    f->node()->SetPosition({0, -25, 0});
    Frames(1);
    EXPECT_EQ(f->node()->position(), glm::vec3(0, -25, 0));
}

}  // namespace
}  // namespace tl
