/*
 * Drives the map screen and the unlock announcements through their real prefabs. The tests put
 * depths, area records or stored keys into the shared GameData and DataCenter, call the view's
 * show, click or check methods, and then read back visibility, text and stored values. The data
 * has to be in place before the call, because the views evaluate it there. Frames advances the
 * clock where a tween or a queue needs time to play out.
 */
#include <gtest/gtest.h>

#include "data/DataCenter.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "fishing/ResultView.h"
#include "screens/MapItem.h"
#include "screens/MapView.h"
#include "screens/ShopController.h"
#include "screens/UnlockItem.h"
#include "screens/UnlockView.h"
#include "support/ProgressFixture.h"

namespace tl {
namespace {

class MapTest : public test::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        map = Screen<MapView>("prefab/ui/MapView");
        ASSERT_NE(map, nullptr);
    }
    MapView* map = nullptr;
};

// Area 1 opens with a best depth of its condition in area 0 and stays locked one metre short; its lock
// text names area 0 and the depth.
TEST_F(MapTest, UnlockByBestDepthInTheLinkedArea) {
    auto area1 = config->GetMapConfigData(1);
    ASSERT_EQ(area1->uniteMap, 0);
    auto& data = GameData::Single();
    // Runs both sides of the boundary: with a condition of 100, depth 99 must leave area 1 locked
    // and depth 100 must open it.
    for (int depth : {area1->condition - 1, area1->condition}) {
        // Each depth starts from an empty list of areas, so a record for area 1 found later was
        // made by this pass.
        data.dataUnion.maps.clear();
        data.AddMap(0).maxDepth = depth;
        map->Show();
        // An area unlocked by this very check keeps its badge until the next one (the click below).
        EXPECT_TRUE(map->items[1]->exclamation->activeSelf()) << depth;
        map->ClickMap(area1);
        bool open = depth >= area1->condition;
        EXPECT_EQ(data.GetMap(1) != nullptr, open) << depth;
        EXPECT_EQ(map->btnGo->activeSelf(), open) << depth;
        EXPECT_EQ(map->btnAds->activeSelf(), !open) << depth;
        EXPECT_EQ(map->txtLock->text,
                  open ? "" : "Coral Bay Deapth reaches " + std::to_string(area1->condition) + " m");
        EXPECT_EQ(map->items[1]->exclamation->activeSelf(), !open) << depth;
    }
}

TEST_F(MapTest, CurrentAreaHidesBothButtons) {
    map->Show();
    EXPECT_TRUE(Tween::IsTweening(map->items[0]->selectObj.get()));
    EXPECT_EQ(map->nowIndex, 0);
    EXPECT_FALSE(map->btnGo->activeSelf());
    EXPECT_FALSE(map->btnAds->activeSelf());
    EXPECT_EQ(map->txtLock->text, "You are here");
    Frames(30);
    map->Hide();
    // Closing is checked only after another half second, which gives a closing animation time to
    // finish.
    Frames(30);
    EXPECT_FALSE(map->contentShowing());
    EXPECT_FALSE(Tween::IsTweening(map->items[0]->selectObj.get())) << "a closed map stops its pulse";
}

TEST_F(MapTest, AdvertisementUnlocksTheSelectedArea) {
    map->Show();
    map->ClickMap(config->GetMapConfigData(3));
    map->ClickAds();  // granted at once without an ad SDK
    EXPECT_NE(GameData::Single().GetMap(3), nullptr);
    EXPECT_TRUE(map->btnGo->activeSelf());
    EXPECT_FALSE(map->items[3]->lockObj->activeSelf());
}

TEST_F(MapTest, TutorialPointerOnlyOnTheFirstOpening) {
    map->Show();
    EXPECT_TRUE(map->items[2]->tutHand->activeSelf());
    // The first Show itself stores the flag, so the second one drops the pointer even without a
    // Hide in between.
    EXPECT_EQ(DataCenter::Instance().GetInt("tutorial_map"), 1);
    map->Show();
    EXPECT_FALSE(map->items[2]->tutHand->activeSelf());
}

TEST_F(MapTest, DailySetAndInterstitialOnARepeatVisit) {
    // Splitting this text at the semicolons gives one name and several empty pieces; the empty
    // ones must not become entries of the set.
    DataCenter::Instance().SetString(MapView::DAILY_MAPS_KEY, ";海域2;;");
    EXPECT_EQ(MapView::LoadMapSet(MapView::DAILY_MAPS_KEY), (std::set<std::string>{"海域2"}));
    LogCapture logs;
    // The first visit only adds the name to the stored set. The second finds it there and plays
    // the interstitial, which the test observes through its log line.
    MapView::HandleMapVisit("海域1");
    EXPECT_FALSE(logs.Contains("播放插屏广告", LogLevel::Info));
    MapView::HandleMapVisit("海域1");
    EXPECT_TRUE(logs.Contains("播放插屏广告", LogLevel::Info));
    // The names come back in std::set order, so the area visited last is written first, and the
    // stray semicolons are gone.
    EXPECT_EQ(DataCenter::Instance().GetString(MapView::DAILY_MAPS_KEY), "海域1;海域2");
    // A new day empties the set.
    DataCenter::Instance().SetString(MapView::LAST_DATE_KEY, "20000101");
    // The stored date is no longer today's, so the check removes the key altogether instead of
    // leaving an empty text.
    map->CheckDateReset();
    EXPECT_FALSE(DataCenter::Instance().HasKey(MapView::DAILY_MAPS_KEY));
}

class UnlockTest : public test::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        unlock = Screen<UnlockView>("prefab/ui/UnlockView");
        ASSERT_NE(unlock, nullptr);
    }
    // Sets the best depth directly, so it can also go down; Check(0) serves the tests as a low
    // starting point for the next crossing.
    void Check(int depth) {
        GameData::Single().dataMap.maxDepth = depth;
        unlock->CheckUnlock();
    }
    UnlockView* unlock = nullptr;
};

// The first check only records; later ones announce each threshold crossed, light first.
TEST_F(UnlockTest, AnnouncementsForThresholdsCrossed) {
    const IConfig& g = config->GameConfig();
    ASSERT_LT(g.sinkerUnlock, g.lightUnlock);
    // Starts with the switch off, so that the 1 read at the end must have been written by the
    // unlock.
    DataCenter::Instance().SetInt(ShopController::keySinkerOnOff, 0);
    Check(g.lightUnlock);
    EXPECT_TRUE(unlock->ids.empty());
    Check(0);
    // Jumps from 0 past all three thresholds in a single check, so one call has to queue light
    // (0), sinker (1) and map (2).
    Check(std::max(g.lightUnlock, g.mapUnlock));
    EXPECT_EQ(unlock->ids, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(DataCenter::Instance().GetInt(ShopController::keySinkerOnOff), 1)
        << "the light turns the sinker on";
    EXPECT_TRUE(unlock->contentShowing());
    // The previous depth was already past every threshold, so nothing is crossed and the ids of
    // the last check are cleared.
    Check(g.lightUnlock + 500);
    EXPECT_TRUE(unlock->ids.empty());
}

TEST_F(UnlockTest, ClosingARunResultChecks) {
    ASSERT_NE(ResultView::checkUnlock, nullptr);
    Check(0);
    GameData::Single().dataMap.maxDepth = config->GameConfig().sinkerUnlock;
    // Goes through the hook of the result screen instead of CheckUnlock, which proves that the two
    // are connected.
    ResultView::checkUnlock();
    EXPECT_EQ(unlock->ids, (std::vector<int>{1}));
}

TEST_F(UnlockTest, MapThresholdOutsideTheFirstAreaAnnouncesNothing) {
    AreaManager::SetCurrentArea(1);
    const IConfig& g = config->GameConfig();
    Check(0);
    Check(g.mapUnlock);
    // Only id 2 is ruled out, since the same depth may also cross the sinker or light threshold.
    for (int id : unlock->ids) EXPECT_NE(id, 2);
}

// Two announcements: light at once, sinker 2 s later; both gone and the screen closed afterwards.
TEST_F(UnlockTest, QueuedTwoSecondsApart) {
    const IConfig& g = config->GameConfig();
    Check(0);
    // The sinker threshold lies below the light's, so this one step from 0 crosses both.
    Check(g.lightUnlock);
    Node* light = unlock->unlocks[0]->item.get();
    Node* sinker = unlock->unlocks[1]->item.get();
    Frames(36);  // 0.6 s
    EXPECT_TRUE(light->activeSelf());
    EXPECT_FALSE(sinker->activeSelf());
    Frames(120);  // 2.6 s
    EXPECT_TRUE(sinker->activeSelf());
    // Six more seconds bring the total to 8.6 s after the check, time enough for both
    // announcements to leave and the screen to close.
    Frames(60 * 6);
    EXPECT_FALSE(light->activeSelf());
    EXPECT_FALSE(sinker->activeSelf());
    EXPECT_FALSE(unlock->contentShowing());
}

}  // namespace
}  // namespace tl
