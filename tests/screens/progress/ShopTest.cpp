/*
 * Tests the shop by opening a tab, pressing what a player would press and comparing the panel, the
 * balance and the saved levels. The view draws the panel, the controller on the same node handles
 * the switch, and the controller's model holds the line on show with its price. Levels, money and
 * depth are set in the shared GameData before a tab is opened, because opening it is what
 * refreshes the panel.
 */
#include <gtest/gtest.h>

#include "data/DataCenter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/ShopContent.h"
#include "screens/ShopController.h"
#include "screens/ShopModel.h"
#include "screens/ShopView.h"
#include "support/ProgressFixture.h"

namespace tl {
namespace {

using Type = GameConfig::ShopItemType;

class ShopTest : public test::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        view = Screen<ShopView>("prefab/ui/ShopView");
        ASSERT_NE(view, nullptr);
        controller = view->GetComponent<ShopController>();
        // This flag is static and outlives a single test, so it is cleared to keep an upgrade in
        // one test from counting in the next.
        ShopController::updated = false;
    }
    // Shows the shop before choosing the tab, then runs half a second of frames. The tab index is
    // the numeric value of the item type.
    void Open(Type tab) {
        view->Show();
        view->ClickTab(static_cast<int>(tab));
        Frames(30);
    }
    Node* Body(const std::string& path) { return view->node()->Find("Content/Panel/Body/" + path); }
    // Reads the line the model currently holds, so a tab must have been opened first.
    int Price() { return controller->m_Model->shopViewData->Price(); }
    ShopView* view = nullptr;
    ShopController* controller = nullptr;
};

// Coins equal to the price pay; one coin fewer shows the badge and the button plays an advertisement
// (granted at once without an ad SDK) that upgrades for free.
TEST_F(ShopTest, CoinsAtThePricePayOneFewerPlaysAnAdvertisement) {
    auto& data = GameData::Single();
    for (int shortBy : {0, 1}) {
        // The first pass ends at level 2, so the level goes back to 1 to give both passes the same
        // price.
        data.SetRodLevel(1);
        Open(Type::Rod);
        int price = Price();
        // AddMoney takes a difference, so this brings the balance to exactly price - shortBy. With
        // a price of 100, a balance of 30 and shortBy 1 it adds 69, which leaves 99.
        data.AddMoney(price - shortBy - data.Money());
        // The balance changed after the tab was opened, so the shop is shown again to refresh the
        // badge.
        view->Show();
        Frames(30);
        EXPECT_EQ(Body("Unlocked/Upgrade/Ad")->activeSelf(), shortBy == 1) << shortBy;
        view->shopContent->ClickUpgdate();
        EXPECT_EQ(data.RodLevel(), 2) << shortBy;
        // Paying uses up the whole balance, while the advertisement leaves the price - 1 coins
        // untouched.
        EXPECT_EQ(data.Money(), shortBy == 0 ? 0 : price - 1) << shortBy;
    }
}

// The panel reads what the upgrade brings, now and next; with the coins short the button reads as the
// advertisement it plays, not as a price.
TEST_F(ShopTest, UpgradeReadsNowToNextAndAnAdvertisementSaysSo) {
    auto& data = GameData::Single();
    data.SetRodLevel(1);
    data.AddMoney(100000);
    Open(Type::Rod);
    EXPECT_EQ(view->shopContent->attLabel->text, "Line length\n35 m \u2192 55 m");
    EXPECT_TRUE(Body("Unlocked/Upgrade/Text")->activeSelf());
    EXPECT_TRUE(Body("Unlocked/Upgrade/Price")->activeSelf());
    EXPECT_FALSE(Body("Unlocked/Upgrade/Watch")->activeSelf());
    // Adding the negated balance brings it to exactly 0, which turns the button into the
    // advertisement.
    data.AddMoney(-data.Money());
    Open(Type::Rod);
    EXPECT_TRUE(Body("Unlocked/Upgrade/Watch")->activeSelf());
    EXPECT_TRUE(Body("Unlocked/Upgrade/Ad")->activeSelf());
    EXPECT_FALSE(Body("Unlocked/Upgrade/Text")->activeSelf());
    EXPECT_FALSE(Body("Unlocked/Upgrade/Price")->activeSelf());
    EXPECT_NE(Body("Unlocked/Upgrade")->GetComponent<Image>()->sprite, view->shopContent->upgradeSprites[0]);
    // At the top level there is no next value to show, so the text must have no arrow.
    data.SetRodLevel(ShopModel::MaxLevel(Type::Rod));
    Open(Type::Rod);
    EXPECT_EQ(view->shopContent->attLabel->text.find("\u2192"), std::string::npos);
}

// A heading shared by both texts appears once and only the values are joined by the arrow. Equal
// texts stay as they are, and a text without a heading is joined whole.
TEST(ShopContentText, NowToNext) {
    struct Case {
        const char *now, *next, *shown;
    } cases[] = {{"Line length\n35 m", "Line length\n55 m", "Line length\n35 m \u2192 55 m"},
                 {"Catches\n4", "Catches\n4", "Catches\n4"},
                 {"3", "4", "3 \u2192 4"}};
    for (auto& c : cases) EXPECT_EQ(ShopContent::UpgradeText(c.now, c.next), c.shown) << c.now;
}

TEST_F(ShopTest, KnifeUpgradeSelectsTheNewKnife) {
    auto& data = GameData::Single();
    data.SetSelectKnifeLevel(1);
    data.AddMoney(100000);
    Open(Type::Knife);
    view->shopContent->ClickUpgdate();
    EXPECT_EQ(data.KnifeLevel(), 2);
    // Knife 1 was chosen before the purchase, so the choice has to follow the upgrade and not only
    // the owned level.
    EXPECT_EQ(data.SelectKnifeLevel(), 2);
}

// A coin upgrade saves once when the shop closes; a visit without one saves nothing.
TEST_F(ShopTest, SavesOnceOnLeavingAfterACoinUpgrade) {
    GameData::Single().AddMoney(100000);
    // The visit without a purchase comes first, so no earlier upgrade can account for a save in
    // it.
    for (bool buy : {false, true}) {
        Open(Type::Hook);
        // Capturing starts after the shop is open, so only saves made by the purchase or by
        // leaving are counted.
        LogCapture logs;
        if (buy) view->shopContent->ClickUpgdate();
        view->Hide();
        // A second Hide must not save again; the count below would then be 2.
        view->Hide();
        Frames(30);
        size_t saves = 0;
        // The comparison yields 0 or 1, so each log line with the save text adds one.
        for (auto& l : logs.lines()) saves += l.text.find("保存海域数据") != std::string::npos;
        EXPECT_EQ(saves, buy ? 1u : 0u) << buy;
    }
}

TEST_F(ShopTest, SinkerAndLightLockedBelowTheirDepthWithTheUnlockText) {
    auto& data = GameData::Single();
    int sinker = config->GameConfig().sinkerUnlock, light = config->GameConfig().lightUnlock;
    // Each gated line is tried one metre short and exactly at its depth, so the threshold itself
    // counts as unlocked. The rod has no gate and is open at depth 0.
    struct Case {
        Type tab;
        int depth;
        bool locked;
    } cases[] = {{Type::Sinker, sinker - 1, true},
                 {Type::Sinker, sinker, false},
                 {Type::Light, light - 1, true},
                 {Type::Light, light, false},
                 {Type::Rod, 0, false}};
    for (auto& c : cases) {
        data.dataMap.maxDepth = c.depth;
        Open(c.tab);
        EXPECT_EQ(Body("Locked")->activeSelf(), c.locked) << c.depth;
        EXPECT_EQ(Body("Unlocked")->activeSelf(), !c.locked) << c.depth;
        if (c.locked) {
            EXPECT_EQ(view->shopContent->lockLabel->text,
                      "Unlocks at " + std::to_string(c.tab == Type::Sinker ? sinker : light) + " m");
        }
    }
}

// The switch shows on the sinker tab only; a player who never touched it has it on; a choice is kept.
TEST_F(ShopTest, SinkerSwitchDefaultsOnAndKeepsTheChoice) {
    Open(Type::Sinker);
    EXPECT_TRUE(Body("Switch/On")->activeSelf());
    EXPECT_FALSE(Body("Switch/Off")->activeSelf());
    controller->ClickOnOff(0);
    // The fallback passed here is 1, so a result of 0 can only come from a stored choice.
    EXPECT_EQ(DataCenter::Instance().GetInt(ShopController::keySinkerOnOff, 1), 0);
    Open(Type::Rod);
    EXPECT_FALSE(Body("Switch/On")->activeSelf());
    EXPECT_FALSE(Body("Switch/Off")->activeSelf());
    controller->ClickOnOff(1);  // not on the sinker tab: ignored
    EXPECT_EQ(DataCenter::Instance().GetInt(ShopController::keySinkerOnOff, 1), 0);
    Open(Type::Sinker);
    EXPECT_TRUE(Body("Switch/Off")->activeSelf());
}

TEST_F(ShopTest, TopLevelHidesTheButtonAndPriceAndBuysNothing) {
    auto& data = GameData::Single();
    data.SetMatLevel(config->MaxHookMatLevel());
    data.AddMoney(100000);
    Open(Type::HookMaterial);
    EXPECT_FALSE(Body("Unlocked/Upgrade")->activeSelf());
    EXPECT_TRUE(Body("Unlocked/Max")->activeSelf());
    // The button is hidden at this level, so the model is called directly to show that even a
    // granted advertisement cannot go past the maximum.
    controller->m_Model->UpgradeItemWithAd(true);
    EXPECT_EQ(data.MatLevel(), config->MaxHookMatLevel());
}

TEST_F(ShopTest, PictureFramePerLine) {
    struct Case {
        Type tab;
        glm::vec2 size;
        float rotation;
    } cases[] = {{Type::Rod, {100, 220}, 315}, {Type::Hook, {120, 220}, 0}, {Type::Light, {170, 170}, 0}};
    for (auto& c : cases) {
        Open(c.tab);
        Node* icon = Body("IconFrame/Icon");
        EXPECT_EQ(icon->GetComponent<RectTransform>()->size(), c.size);
        // The angle is read back as 315, not -45, and the tolerance absorbs rounding in the
        // conversion from the stored rotation.
        EXPECT_NEAR(icon->localEulerAngles().z, c.rotation, 0.01f);
    }
}

TEST_F(ShopTest, MissingRowKeepsThePreviousLineAndTips) {
    Open(Type::Knife);
    auto before = controller->m_Model->shopViewData;
    // With no rod rows left, switching to that tab finds nothing to show, and the model must keep
    // the knife line it had.
    config->rodConfigs.clear();
    view->ClickTab(static_cast<int>(Type::Rod));
    EXPECT_EQ(controller->m_Model->shopViewData, before);
}

}  // namespace
}  // namespace tl
