/*
 * Covers the skin screen in two ways. SkinState and the knife list are checked as plain functions,
 * from a row and the player's progress to buttons, captions and levels. The role, ship and knife
 * panels are then driven through the real SkinView, where a table index picks the panel and clicks
 * change the shared GameData. Player data is set before the view is shown, since the panels choose
 * their starting entry from it.
 */
#include <gtest/gtest.h>

#include "config/GameConfig.h"
#include "config/IRoleConfig.h"
#include "engine/ui/Label.h"
#include "frame/EventKeys.h"
#include "frame/EventManager.h"
#include "screens/SkinKnife.h"
#include "screens/SkinRole.h"
#include "screens/SkinShip.h"
#include "screens/SkinState.h"
#include "screens/SkinView.h"
#include "support/ProgressFixture.h"

namespace tl {
namespace {

using U = GameConfig::SkinUnlockConfig;

// Builds a row with both languages filled in; {0} marks where the condition is inserted, so 150
// reads as "Reach 150 m".
SkinRecord Row(int unlockType, int condition = 0, int area = 0) {
    SkinRecord r;
    r.unlockType = unlockType;
    r.condition = condition;
    r.area = area;
    r.conditionDesc = "Reach {0} m";
    r.conditionDescCN = "到达{0}米";
    return r;
}

TEST(SkinStateTest, WhatARowShows) {
    const int depth = static_cast<int>(U::depth), ads = static_cast<int>(U::ads),
              act = static_cast<int>(U::activity);
    // The first fields are the input and those from get onwards the expected result. Ownership is
    // decided before the unlock type, and a depth row needs both the depth and the right area. An
    // activity row keeps its {0}, as no number is put in.
    struct Case {
        SkinRecord row;
        bool owned, inUse;
        int maxDepth, area;
        bool chinese;
        bool get, adsShown, lock, mark;
        const char* caption;
        const char* lockText;
    } cases[] = {
        {Row(depth, 150), true, true, 0, 0, false, false, false, false, true, "", ""},
        {Row(depth, 150), true, false, 0, 0, false, true, false, false, false, "use", ""},
        {Row(depth, 150, 0), false, false, 150, 0, false, true, false, false, false, "conform", ""},
        // Enough depth, but in another sea area than the skin's.
        {Row(depth, 150, 1), false, false, 400, 0, false, false, false, true, false, "", "Reach 150 m"},
        {Row(depth, 150, 0), false, false, 149, 0, true, false, false, true, false, "", "到达150米"},
        {Row(act), false, false, 0, 0, false, false, false, true, false, "", "Reach {0} m"},
        {Row(ads), false, false, 0, 0, false, false, true, false, false, "", ""},
        {Row(1), false, false, 0, 0, false, true, false, false, false, "conform", ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto& c = cases[i];
        SkinState s = SkinState::Of(c.row, c.owned, c.inUse, c.maxDepth, c.area, c.chinese);
        // The index is printed on failure, because the rows have no names of their own.
        EXPECT_EQ(s.get, c.get) << i;
        EXPECT_EQ(s.ads, c.adsShown) << i;
        EXPECT_EQ(s.lock, c.lock) << i;
        EXPECT_EQ(s.inUse, c.mark) << i;
        EXPECT_EQ(s.caption, c.caption) << i;
        EXPECT_EQ(s.lockText, c.lockText) << i;
    }
}

class SkinTest : public test::ProgressTest {};

TEST_F(SkinTest, BonusTextAndPercent) {
    EXPECT_EQ(SkinState::BuffText(0.15f), "Income +15%");
    EXPECT_EQ(SkinState::BuffPercent(0.15f), 15);
    // A bonus of zero gives an empty text, not "+0%".
    EXPECT_EQ(SkinState::BuffText(0), "");
}

// Models of levels 1-5, 6-10 and 11-15 with a knife level of 7: the first model's last row, the
// second's row at the player's level, the third's first row (not reached).
TEST_F(SkinTest, KnifeListOneRowPerModel) {
    ConfigInit::Sorted<IKnifeConfig> rows;
    for (int level = 1; level <= 15; ++level) {
        auto row = std::make_shared<IKnifeConfig>();
        row->level = level;
        // Integer division groups five levels to a model: levels 1 to 5 give 1, level 6 gives 2
        // and level 15 gives 3.
        row->id = (level - 1) / 5 + 1;
        row->damage = level;
        rows[level] = row;
    }
    std::vector<int> levels;
    for (auto& r : SkinKnife::BuildList(rows, 7)) levels.push_back(r->level);
    EXPECT_EQ(levels, (std::vector<int>{5, 7, 11}));
    // A choice of 0 means none and falls back to the owned level 7. A lower choice such as 3 is
    // kept, and 9 is cut to 7 because it is not owned yet.
    EXPECT_EQ(SkinKnife::UsedLevel(0, 7), 7);
    EXPECT_EQ(SkinKnife::UsedLevel(3, 7), 3);
    EXPECT_EQ(SkinKnife::UsedLevel(9, 7), 7);
}

TEST_F(SkinTest, KnifePanelStartsOnTheHighestKnifeWhenNoneIsChosen) {
    auto& data = GameData::Single();
    data.SetKnifeLevel(7);
    data.SetSelectKnifeLevel(0);
    auto* view = Screen<SkinView>("prefab/ui/SkinView");
    ASSERT_NE(view, nullptr);
    view->Show();
    view->OnClickTable(2);
    auto* knife = view->skinKnife.get();
    EXPECT_EQ(knife->nowKnife->level, 7);
    EXPECT_TRUE(knife->usedNow->activeSelf());
    // One step right leads to the third model, whose first level 11 is above the owned 7, so it
    // shows the lock and no use button.
    knife->ClickRight();
    EXPECT_EQ(knife->nowKnife->level, 11);
    EXPECT_TRUE(knife->tLock->node()->activeInHierarchy());
    EXPECT_FALSE(knife->btnUse->activeSelf());
    // Two steps left go from 11 over 7 to 5, the last level of the first model, and using it
    // stores that level and not the highest owned.
    knife->ClickLeft();
    knife->ClickLeft();
    knife->ClickUse();
    EXPECT_EQ(data.dataMap.selectKnifeLevel, 5);
}

// A free role: the first press only claims it, the second uses it and tells the dock.
TEST_F(SkinTest, ClaimFirstThenUse) {
    auto* view = Screen<SkinView>("prefab/ui/SkinView");
    ASSERT_NE(view, nullptr);
    std::vector<int> changes;
    auto token = EventManager::Single().AddListener(
        EventKeys::change_role, [&](const std::any& a) { changes.push_back(std::any_cast<int>(a)); });
    view->Show();
    auto* role = view->skinRole.get();
    role->ClickItem(1);
    // Claiming adds role 1 to the owned list but leaves role 0 in use, so no change event may be
    // sent yet.
    role->ClickGet();
    auto& data = GameData::Single();
    EXPECT_EQ(data.Roles(), (std::vector<int>{0, 1}));
    EXPECT_EQ(data.RoleId(), 0);
    EXPECT_EQ(role->getLable->text, "Use");
    EXPECT_TRUE(changes.empty());
    role->ClickGet();
    EXPECT_EQ(data.RoleId(), 1);
    EXPECT_EQ(data.Buff().roleBf, 2);
    EXPECT_EQ(changes, (std::vector<int>{1}));
    // The listener holds a reference to the local list, so it must be removed before the test
    // returns; a later event would otherwise write to a dead object.
    EventManager::Single().RemoveListener(EventKeys::change_role, token);
}

// Browsing ships waits for the running slide; the arrows show only where there is a neighbour.
TEST_F(SkinTest, ShipBrowsingWaitsForTheSlide) {
    auto* view = Screen<SkinView>("prefab/ui/SkinView");
    ASSERT_NE(view, nullptr);
    view->Show();
    view->OnClickTable(1);
    auto* ship = view->skinShip.get();
    EXPECT_EQ(ship->nowIndex, 0);
    EXPECT_FALSE(ship->btnLeft->activeSelf());
    // Lets any slide from opening the panel finish, as a click during one is ignored.
    Frames(40);
    ship->ClickRight();
    // This click falls into the slide started by the one before, so the index moves by one and not
    // by two.
    ship->ClickRight();
    EXPECT_EQ(ship->nowIndex, 1);
    Frames(40);
    ship->ClickRight();
    EXPECT_EQ(ship->nowIndex, 2);
    EXPECT_TRUE(ship->btnLeft->activeSelf());
    EXPECT_EQ(ship->nowShip->id, ship->shipIds[2]);
}

TEST_F(SkinTest, RoleWithoutAnEntryShowsRoleZero) {
    // Puts the player on a role that has no entry in the list, so the panel has to fall back to
    // role 0 instead of looking for it.
    GameData::Single().SetRoleId(SkinRole::kHiddenRole);
    auto* view = Screen<SkinView>("prefab/ui/SkinView");
    ASSERT_NE(view, nullptr);
    view->Show();
    EXPECT_EQ(view->skinRole->nowId, 0);
    EXPECT_FALSE(view->skinRole->items.count(SkinRole::kHiddenRole));
}

}  // namespace
}  // namespace tl
