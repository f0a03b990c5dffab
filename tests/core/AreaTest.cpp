/*
 * Checks the rules the areas add to the game: when the map shortcut shows, when the test button
 * may add a fish, and when thunder sounds. The thunder tests step through simulated minutes frame
 * by frame and compare counters before and after each frame, since a sound leaves nothing else to
 * look at.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Area0.h"
#include "core/Area2.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/SoundManager.h"
#include "support/GameFixture.h"

namespace tl {
namespace {

class AreaTest : public test::GameTest {};

TEST_F(AreaTest, MapShortcutNeedsTwoHundredMetres) {
    LoadGame(0);
    // 199 and 200 are the two sides of the limit. Init decides what is shown, so the depth is set
    // before it and each case gets a new area.
    for (auto [depth, shown] : {std::pair{199, false}, {200, true}}) {
        GameData::Single().dataMap.maxDepth = depth;
        auto* area = Node::Create("Area")->AddComponent<Area0>();
        area->mapBtnGo = Node::Create("mapBtnGo");
        area->btnRank = Node::Create("btnRank");
        area->Init();
        EXPECT_EQ(area->mapBtnGo->activeSelf(), shown) << depth;
        EXPECT_FALSE(area->btnRank->activeSelf());
    }
}

TEST_F(AreaTest, TestFishButtonRefusesAFullBag) {
    LoadGame(0);
    auto& data = GameData::Single();
    auto* area = Node::Create("Area")->AddComponent<Area0>();
    {
        // The first click has room in the bag. It also makes sure there is a fish whose id the
        // loop below can copy until the bag is full.
        LogCapture log;
        area->ClickAddActivityFish();
        EXPECT_TRUE(log.Contains("添加了鱼", LogLevel::Info));
    }
    while (data.FishCount() < data.MaxBagCapacity()) data.AddFish(data.FishDatas().front()->id, false);
    int before = data.FishCount();
    LogCapture log;
    area->ClickAddActivityFish();
    EXPECT_TRUE(log.Contains("不要太贪心！", LogLevel::Info));
    EXPECT_EQ(data.FishCount(), before);
}

TEST_F(AreaTest, ThunderWaitsThreeSecondsThenSoundsEverySixToNineteenSeconds) {
    Random::Seed(7);
    auto* status = Node::Create("Status")->AddComponent<GameStatus>();
    auto* area = Node::Create("Area")->AddComponent<Area2>();
    std::vector<double> times;
    // Two minutes at 60 frames a second. Even with the longest gaps the seventh thunder comes at 3
    // + 6 * 19 = 117 s, so the six asked for below are certain.
    for (int i = 0; i < 60 * 120; ++i) {
        int before = area->thunderCount;
        Frames(1);
        if (area->thunderCount != before) times.push_back(Time::time());
    }
    ASSERT_GE(times.size(), 6u);
    EXPECT_NEAR(times[0], 3.0, 0.05);
    for (size_t i = 1; i < times.size(); ++i) {
        double gap = times[i] - times[i - 1];
        EXPECT_GT(gap, 5.95);
        EXPECT_LT(gap, 19.05);
    }
    // No thunder during a cast.
    status->isFishing = true;
    // The following minute is far longer than the largest gap of 19 s, so an unchanged count means
    // that the cast holds the thunder back.
    int during = area->thunderCount;
    Frames(60 * 60);
    EXPECT_EQ(area->thunderCount, during);
}

// The shipped thunder strait's lightning flashes each played "Thunder" too, during casts and 1.7 s after
// the start: only the area decides when thunder sounds.
TEST_F(AreaTest, TheLightningOfTheThunderStraitFlashesWithoutThunderDuringACast) {
    AssetStore::SetRoot(test::GameAssets());
    LoadGame(2);
    Random::Seed(11);
    auto* status = Node::Create("Status")->AddComponent<GameStatus>();
    status->isFishing = true;
    Node* sn = Node::Create("SoundManager");
    // The node stays inactive until the sound list is filled, so the manager wakes with the list
    // in place.
    sn->SetActive(false);
    auto* sounds = sn->AddComponent<SoundManager>();
    sounds->sounds = {{"world", {{AudioClip::Load("sound/sfx/Thunder"), 1.f}}}};
    sn->SetActive(true);
    Node* sea = Instantiate(AssetStore::LoadTemplate("areas/Scene_2"));
    ASSERT_TRUE(sea);
    int flashes = 0, thunder = 0;
    for (int i = 0; i < 60 * 60; ++i) {
        // The counter is needed as well as the name: lastSound keeps its value over later frames
        // and would be counted again.
        int before = sounds->soundsPlayed;
        Frames(1);
        if (sounds->soundsPlayed != before && sounds->lastSound == "Thunder") ++thunder;
        for (auto* flash : sea->GetComponentsInChildren<SpriteRenderer>(true))
            if (flash->node()->name.rfind("Flash", 0) == 0 && flash->node()->activeInHierarchy() &&
                flash->color.a == 1.f)
                ++flashes;
    }
    // Shows that lightning did flash, without which zero thunder would prove nothing. The count is
    // of frames with a fully opaque flash, not of separate flashes.
    EXPECT_GT(flashes, 3);
    EXPECT_EQ(thunder, 0);
}

}  // namespace
}  // namespace tl
