#include <gtest/gtest.h>

#include "config/ConfigInit.h"
#include "config/IFishConfig.h"
#include "customers/BaitView.h"
#include "data/DataCenter.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "fishing/RunEffects.h"
#include "frame/ResourceManager.h"
#include "support/FishingRunFixture.h"

namespace tl {
namespace {

using test::FishingRunTest;

class FishingLogicTest : public FishingRunTest {
protected:
    void SetUp() override {
        FishingRunTest::SetUp();
        Build(0);
        EmptySea();
    }
    // A rock of the wall layer, `width` by `height`, its top at world height `top`.
    Node* Rock(float x, float top, float width = 12, float height = 2) {
        Node* n = Node::Create("Rock");
        n->layer = LayerMask::NameToLayer("Wall");
        n->tag = "Wall";
        n->SetPosition({x, top - height / 2, 0});
        auto* box = n->AddComponent<BoxCollider2D>();
        box->isTrigger = true;
        box->size = {width, height};
        return n;
    }
};

TEST_F(FishingLogicTest, CastTakesOneBaitAndSinksAtTheRodSpeedWithTheLinePaidOut) {
    auto& data = GameData::Single();
    int bait = data.Bait();
    run->StartFishing();
    EXPECT_EQ(data.Bait(), bait - 1);
    ASSERT_NE(HookNode(), nullptr);
    EXPECT_EQ(run->Phase(), "descending");
    EXPECT_TRUE(run->hook->hookCollider->enabled());
    Frames(60);
    // Rod level 1: speed 4, 0.8 of it in world units per second, 0.7 units a metre.
    float metres = 4 * 0.8f / 0.7f;
    EXPECT_NEAR(run->currentDepth, metres, 0.2f);
    EXPECT_NEAR(run->lineLength, metres, 0.2f);
    EXPECT_GT(follow->speed, 5.9f);  // eased up from rest within 0.6 s
    // The line runs out at the rod's 35 m and the hook comes back.
    EXPECT_TRUE(FramesUntil([&] { return run->Phase() == "reeling"; }, 900));
    EXPECT_GE(run->lineLength, 35.f);
    EXPECT_EQ(data.MaxDepth(), static_cast<int>(run->maxDepth));
    EXPECT_LT(SecondsUntilIdle(), 1.1f);
    EXPECT_EQ(HookNode(), nullptr);
    EXPECT_FALSE(deep->enabled());
}

TEST_F(FishingLogicTest, FullBagOrNoBaitRefusesTheCast) {
    auto& data = GameData::Single();
    Node* baitScreen = Node::Create("BaitView");
    Node* content = Node::Create("Content", baitScreen);
    content->SetActive(false);
    baitScreen->AddComponent<BaitView>()->content = content;
    Frames(1);

    for (int i = 0; i < data.MaxBagCapacity(); ++i) data.AddFish(1001, true);
    int bait = data.Bait();
    LogCapture log;
    run->StartFishing();
    EXPECT_EQ(run->Phase(), "idle");
    EXPECT_EQ(data.Bait(), bait);
    EXPECT_TRUE(log.Contains(LocalInit::Text("backpacklimit"), LogLevel::Info));
    EXPECT_FALSE(content->activeSelf());

    data.ClearFish();
    data.SetBait(0);
    run->StartFishing();
    EXPECT_EQ(run->Phase(), "idle");
    EXPECT_EQ(data.Bait(), 0);
    EXPECT_TRUE(log.Contains(LocalInit::Text("insufficientbait"), LogLevel::Info));
    EXPECT_TRUE(content->activeSelf());

    // Unlimited bait casts anyway and the count may go below zero.
    data.IsBaitUnlimited = true;
    run->StartFishing();
    EXPECT_EQ(run->Phase(), "descending");
    EXPECT_EQ(data.Bait(), -1);
}

TEST_F(FishingLogicTest, AWallStopsTheHookAndPaysOutNoLineUntilSteeredFree) {
    Rock(0, -3);
    run->StartFishing();
    Frames(90);
    float line = run->lineLength, depth = run->currentDepth;
    EXPECT_TRUE(run->isHitWall);
    EXPECT_GT(line, 0.5f);
    Frames(60);
    EXPECT_FLOAT_EQ(run->lineLength, line);
    EXPECT_FLOAT_EQ(run->currentDepth, depth);
    // Held for over a second: the hint to steer away is due.
    EXPECT_GE(run->BlockedTime(), FishingLogic::kBlockedHint);
    // Turned right past 90 degrees the ray runs along the rock and the hook moves on.
    run->ToRight(true);
    EXPECT_EQ(run->direction, 1);
    Frames(30);
    run->ToRight(false);
    EXPECT_EQ(run->direction, 0);
    Frames(30);
    EXPECT_FALSE(run->isHitWall);
    EXPECT_GT(run->lineLength, line);
    EXPECT_EQ(run->BlockedTime(), 0.f);
}

// Catches hang on the hook up to a handful, and go with it when it is reeled in.
TEST_F(FishingLogicTest, CaughtFishHangOnTheHookUntilItComesBack) {
    auto sprite = ResourceManager::Single().LoadSprite("Image/fish/0/1/clownfish");
    run->StartFishing();
    for (int i = 0; i < FishingLogic::kMaxHanging + 2; ++i) run->HangCatch(sprite, 1.7f);
    EXPECT_EQ(run->Hanging(), FishingLogic::kMaxHanging);
    EXPECT_NE(HookNode()->Find("Caught1"), nullptr);
    EXPECT_EQ(HookNode()->Find("Caught7"), nullptr);
    run->StopFishing();
    SecondsUntilIdle();
    EXPECT_EQ(HookNode(), nullptr);
    run->StartFishing();
    EXPECT_EQ(run->Hanging(), 0);
}

// The run's bubbles, puffs and floating texts draw no random numbers: a seeded sea swims the same
// with them as without them.
TEST_F(FishingLogicTest, EffectsLeaveTheRandomNumbersAlone) {
    Random::Seed(7);
    Frames(30);
    float plain = Random::Value();
    Random::Seed(7);
    RunEffects::Bubble({0, 0, 0}, 1);
    RunEffects::Puff({1, 1, 0});
    RunEffects::FloatText({0, 1, 0}, "+1", Color::White());
    Frames(30);
    EXPECT_EQ(Random::Value(), plain);
}

TEST_F(FishingLogicTest, SinkerFallsThroughWallsAndCountsTheLineFromItsDepth) {
    auto& data = GameData::Single();
    data.SetMaxDepth(60);  // past sinkerUnlock (50)
    int sinker = ConfigInit::Instance->GetSinkerConfigData(data.SinkerLevel())->depth;
    // A rock around the sinker's depth: the fall goes on until the ray is clear of it.
    Rock(0, -0.7f * (sinker - 3), 20, 0.7f * 8);
    run->StartFishing();
    EXPECT_EQ(run->Phase(), "sinker");
    EXPECT_FALSE(run->hook->hookCollider->enabled());
    EXPECT_FLOAT_EQ(follow->speed, FishingLogic::kFastCameraSpeed);
    run->ToLeft(true);
    EXPECT_EQ(run->direction, 0);  // no steering in the fall
    ASSERT_TRUE(FramesUntil([&] { return run->Phase() == "descending"; }, 600));
    EXPECT_GT(run->currentDepth, sinker + 3.f);
    EXPECT_LT(run->lineLength, 0.5f);
    EXPECT_TRUE(run->hook->hookCollider->enabled());
    run->StopFishing();
    SecondsUntilIdle();

    // Switched off in the shop: a plain descent from the surface.
    DataCenter::Instance().SetInt(FishingLogic::keySinkerOnOff, 0);
    run->StartFishing();
    EXPECT_EQ(run->Phase(), "descending");
}

TEST_F(FishingLogicTest, DepthIsAnnouncedOncePerHundredMetresPerRun) {
    GameData::Single().SetRodLevel(30);  // 300 m of line
    LogCapture log;
    auto announced = [&](int d) {
        size_t n = 0;
        for (auto& l : log.lines())
            if (l.text.find(LocalInit::Text("arrival") + std::to_string(d) + "m") != std::string::npos) ++n;
        return n;
    };
    run->StartFishing();
    Node* h = HookNode();
    ASSERT_TRUE(FramesUntil([&] { return run->currentDepth > 201; }, 3000));
    // Back up above 200 m and down through it again: no second announcement.
    h->SetLocalPosition({0, -0.7f * 195, 0});
    ASSERT_TRUE(FramesUntil([&] { return run->currentDepth > 201; }, 600));
    EXPECT_EQ(announced(100), 1u);
    EXPECT_EQ(announced(200), 1u);
    EXPECT_EQ(run->lastTriggeredDepth, 200);
}

TEST_F(FishingLogicTest, ReelInTakesOneHundredthOfTheDistanceBetweenOneAndFiveSeconds) {
    struct Case {
        float distance, seconds;
    } cases[] = {{300, 3}, {700, 5}, {50, 1}};
    for (auto c : cases) {
        EXPECT_FLOAT_EQ(FishingLogic::ReelTime(c.distance), c.seconds);
        run->StartFishing();
        ASSERT_NE(HookNode(), nullptr);
        HookNode()->SetLocalPosition({0, -c.distance, 0});
        run->StopFishing();
        EXPECT_EQ(run->Phase(), "reeling");
        EXPECT_NEAR(SecondsUntilIdle(), c.seconds, 0.05f) << c.distance;
    }
}

TEST_F(FishingLogicTest, StopPressedTwiceReelsInOnce) {
    run->StartFishing();
    Frames(30);
    LogCapture log;
    run->StopFishing();
    Frames(10);
    run->StopFishing();
    EXPECT_NEAR(SecondsUntilIdle(), 1.f - 10 / 60.f, 0.05f);
    size_t reels = 0, results = 0;
    for (auto& l : log.lines()) {
        reels += l.text.find("回收时间") != std::string::npos;
        results += l.text.find("没有结算界面") != std::string::npos;
    }
    EXPECT_EQ(reels, 1u);
    EXPECT_EQ(results, 1u);
}

TEST_F(FishingLogicTest, TalliesSplitNewAndKnownKindsInOrderOfFirstCatch) {
    auto& data = GameData::Single();
    data.Albums().push_back(1002);  // sardines were caught before
    run->StartFishing();
    run->AddFish(1001, 1);  // new
    run->AddFish(1002, 1);  // known
    run->AddFish(1001, 1);  // new earlier in this run: still new
    run->AddFish(1041, 2);  // festival fish: never enters the album, so new every time
    run->AddFish(1041, 2);
    run->AddFish(1031, 3);  // sea food: album only
    EXPECT_EQ(run->captureFishNew.items, (std::vector<std::pair<int, int>>{{1001, 2}, {1041, 2}, {1031, 1}}));
    EXPECT_EQ(run->captureFish.items, (std::vector<std::pair<int, int>>{{1002, 1}}));
    EXPECT_EQ(run->currentFishCount, 6);
    EXPECT_EQ(data.FishCount(), 5);  // sea food pays at the result, it does not go into the bag
    EXPECT_NE(std::find(data.Albums().begin(), data.Albums().end(), 1031), data.Albums().end());
    EXPECT_EQ(std::find(data.Albums().begin(), data.Albums().end(), 1041), data.Albums().end());
    // The hook holds four (material level 1): the run turns back at the next check.
    EXPECT_TRUE(run->CheckIsFishStop());
}

TEST_F(FishingLogicTest, ChestsCountTowardTheHookButNotAsKinds) {
    auto chest = std::make_shared<IFishConfig>();
    chest->id = 2071;
    chest->type = 5;
    run->StartFishing();
    for (int i = 0; i < 5; ++i) {
        run->AddFish(chest->id, chest->type);
        run->AddOtherItem(chest);
    }
    EXPECT_EQ(run->otherItems.size(), 5u);
    EXPECT_EQ(run->currentFishCount, 5);
    EXPECT_TRUE(run->captureFishNew.empty());
}

TEST_F(FishingLogicTest, DarknessGrowsFromMinLightAndStopsShortOfBlack) {
    struct Case {
        float depth, alpha;
    } cases[] = {{0, 0}, {119, 0}, {120, 0}, {270, 0.5f}, {420, 0.92f}, {2000, 0.92f}};
    for (auto c : cases) EXPECT_NEAR(FishingLogic::Darkness(c.depth, 120, 420), c.alpha, 1e-5f) << c.depth;
}

}  // namespace
}  // namespace tl
