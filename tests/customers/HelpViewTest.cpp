/*
 * Plays the barnacle cleaning screen without a knife: the tests open it, report cleaned tiles
 * through IncrementTotalValue, and check the percentage, the banner, the payout, the hint and the
 * warning dialog. The fixture wires a small node tree by hand and shares one manager, one reward
 * view and one help view through its members. Degree and cash come from the manager's customer
 * row, so a test changes the numbers by swapping that row before it calls Show. Where tiles are
 * counted, Show comes first, then SetEveryBarnacleValue, then the tiles.
 */
#include <gtest/gtest.h>

#include "config/ICustomerConfig.h"
#include "customers/CoinRewardView.h"
#include "customers/CustomerManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "frame/Tips.h"
#include "scrape/HelpView.h"
#include "scrape/KnifeMove.h"
#include "scrape/ScrapeItem.h"
#include "screens/MainView.h"
#include "support/GameFixture.h"

namespace tl {
namespace {

// The barnacle screen over the real scrape scene, with a help customer of degree 50 that pays 72.
class HelpViewTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AssetStore::SetRoot(test::GameAssets());
        LoadGame(0);
        Node::Create("Status")->AddComponent<GameStatus>();
        auto* root = Node::Create("Customers");
        manager = root->AddComponent<CustomerManager>();
        Node* reward = Node::Create("CoinRewardView");
        coins = reward->AddComponent<CoinRewardView>();
        coins->content = Node::Create("Content", reward);
        Node* screen = Node::Create("HelpView");
        help = screen->AddComponent<HelpView>();
        help->content = Node::Create("Content", screen);
        help->textBarnacle = Node::Create("Barnacle", help->content.get())->AddComponent<Label>();
        help->TipObj = Node::Create("Tip", help->content.get());
        help->perfect = Node::Create("Perfect", help->content.get())->AddComponent<CanvasGroup>();
        GameData::Single().SetCustMax(4);
        GameData::Single().SetCustId(4);  // the sea turtle: the barnacle model of row 4
        Frames(2);
        // Changes go into a copy that replaces the manager's row, so the row it held before stays
        // as it was.
        auto row = std::make_shared<ICustomerConfig>(*manager->customerConfig);
        row->degree = 50;
        row->cash = 72;
        manager->customerConfig = row;
    }
    CustomerManager* manager = nullptr;
    CoinRewardView* coins = nullptr;
    HelpView* help = nullptr;
};

TEST_F(HelpViewTest, TwentyFiveTilesOfDegreeFiftyCountTwoEachAndTheLastPlaysTheBanner) {
    help->Show();
    Frames(5);
    ASSERT_TRUE(help->nowCustomerObj);
    ASSERT_TRUE(help->knifeMove);  // the knife of the selected level
    // Degree 50 over 25 tiles is 2 a tile, so the first tile alone is 2 of 50, or 4.0%.
    help->SetEveryBarnacleValue(25);
    EXPECT_FLOAT_EQ(help->everyBarnacleValue, 2.f);
    help->IncrementTotalValue();
    EXPECT_EQ(help->textBarnacle->text, LocalInit::Text("barnaclecleaning") + ":4.0%");
    // Starts at 1 because one tile is already counted: 24 tiles make 48 of 50, or 96 %, and the
    // banner must still wait.
    for (int i = 1; i < 24; ++i) help->IncrementTotalValue();
    EXPECT_EQ(help->perfectCount, 0);
    help->IncrementTotalValue();
    EXPECT_EQ(help->textBarnacle->text, LocalInit::Text("barnaclecleaning") + ":100.0%");
    EXPECT_EQ(help->perfectCount, 1);
}

TEST_F(HelpViewTest, ASumThatFallsShortOfTheDegreeIsWholeAtTheLastTile) {
    // The area's turtle: degree 40 over its 26 barnacles sums to 99.99998 % in single precision.
    auto row = std::make_shared<ICustomerConfig>(*manager->customerConfig);
    row->degree = 40;
    manager->customerConfig = row;
    help->Show();
    help->SetEveryBarnacleValue(26);
    for (int i = 0; i < 26; ++i) help->IncrementTotalValue();
    EXPECT_FLOAT_EQ(help->Percent(), 100.f);
    // The stricter check of the two: EXPECT_FLOAT_EQ tolerates a few units in the last place, so
    // it would accept 99.99998 as well.
    EXPECT_EQ(help->perfectCount, 1);
}

TEST_F(HelpViewTest, ClosingPaysTheCleanedShare) {
    struct Case {
        int cleaned;  // of 25 tiles
        int coins;
    } cases[] = {{15, 43}, {0, 0}, {25, 72}};  // 60 % of 72 is 43.2
    for (auto& c : cases) {
        // The same view is opened again for each case, and the case of 0 tiles follows one of 15,
        // so a count left over from the last visit would show up as coins.
        help->Show();
        help->SetEveryBarnacleValue(25);
        for (int i = 0; i < c.cleaned; ++i) help->IncrementTotalValue();
        help->ClickClose();
        EXPECT_FALSE(help->content->activeSelf());
        EXPECT_FALSE(help->scrapeParent);
        Frames(50);  // the coin flies to the player
        EXPECT_EQ(coins->currentRewardMoney, c.coins) << c.cleaned;
        manager->isBusy = false;
    }
}

TEST_F(HelpViewTest, TheHintShowsOnTheFirstVisitOnlyForThreeSeconds) {
    help->Show();
    EXPECT_TRUE(help->TipObj->activeSelf());
    // 170 steps are 2.83 s and the 20 after them make 3.17 s, which leaves ten frames of room on
    // either side of the three seconds.
    for (int i = 0; i < 170; ++i) World::Step(1.f / 60);
    EXPECT_TRUE(help->TipObj->activeSelf());
    for (int i = 0; i < 20; ++i) World::Step(1.f / 60);
    EXPECT_FALSE(help->TipObj->activeSelf());
    help->Hide();
    help->Show();
    EXPECT_FALSE(help->TipObj->activeSelf());
}

TEST_F(HelpViewTest, TheWarningIsAskedUntilConfirmedThreeTimesAndDecliningBringsTheNextCustomer) {
    Node* tipsNode = Node::Create("Tips");
    auto* tips = tipsNode->AddComponent<Tips>();
    tips->dialogObj = Node::Create("Dialog", tipsNode);
    // Hidden at the start, so that a visible dialog can only come from ClickHelp.
    tips->dialogObj->SetActive(false);
    auto* main = Node::Create("MainView")->AddComponent<MainView>();
    main->content = Node::Create("Content", main->node());
    help->content->SetActive(false);
    for (int confirmed = 0; confirmed < 3; ++confirmed) {
        manager->ClickHelp();
        ASSERT_TRUE(tips->dialogObj->activeSelf()) << confirmed;
        EXPECT_FALSE(help->content->activeSelf());
        tips->OnClickOk();
        EXPECT_EQ(DataCenter::Instance().GetInt(CustomerManager::kInappropriateKey), confirmed + 1);
        EXPECT_TRUE(help->content->activeSelf());
        EXPECT_FALSE(main->content->activeSelf());
        help->Hide();
    }
    manager->ClickHelp();  // from now on straight to the barnacle screen
    EXPECT_FALSE(tips->dialogObj->activeSelf());
    EXPECT_TRUE(help->content->activeSelf());
    help->Hide();
    // Puts the count of confirmations back to 0, since after three of them the dialog no longer
    // opens and could not be declined.
    DataCenter::Instance().SetInt(CustomerManager::kInappropriateKey, 0);
    manager->ClickHelp();
    tips->OnClickNo();
    EXPECT_FALSE(help->content->activeSelf());
    EXPECT_TRUE(manager->isBusy);  // the turtle leaves
    Frames(150);
    EXPECT_NE(GameData::Single().CustId(), 4);
}

}  // namespace
}  // namespace tl
