/*
 * Checks the main screen's action button, labels, gauge and debug button, along with the inventory
 * lists and the animated money counter, using the game's own configuration and texts. The fixture
 * builds only the nodes that the action button needs, and tests add the rest themselves.
 * RefreshActionUI() chooses the action for a spot and ClickGoFishing() then carries it out, so the
 * first must come before the second. Results are read from the widgets, from the shared GameData
 * or from captured log messages.
 */
#include <gtest/gtest.h>

#include <climits>

#include "customers/MoneyItem.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fishing/PlayerMove.h"
#include "frame/Tips.h"
#include "screens/InventoryView.h"
#include "screens/MainView.h"
#include "support/GameFixture.h"

namespace tl {
namespace {

// Holds one GameStatus, one MainView and one player with a label and an icon. The view is never
// handed the player, yet RefreshActionUI() also updates the walker's label and icon.
class MainViewTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AssetStore::SetRoot(test::GameAssets());
        LoadGame(0);
        status = Node::Create("Status")->AddComponent<GameStatus>();
        Node* screen = Node::Create("MainView");
        main = screen->AddComponent<MainView>();
        main->action = Node::Create("Action", screen);
        main->actionIcon = main->action->AddComponent<Image>();
        main->feedWithAd = Node::Create("FeedWithAd", screen);
        // A sprite's position in actions is its action number, so the order matters: the help
        // picture comes fifth and is found at actions[4].
        for (const char* icon : {"", "Image/ui/action_fish", "Image/ui/action_scrape", "Image/ui/action_feed",
                                 "Image/ui/action_help"})
            main->actions.push_back(*icon ? Sprite::Load(icon) : nullptr);
        Node* player = Node::Create("Player");
        walker = player->AddComponent<PlayerMove>();
        walker->tFeed = Node::Create("Label", player)->AddComponent<TextMesh>();
        walker->feedIcon = Node::Create("Icon", player)->AddComponent<SpriteRenderer>();
    }
    GameStatus* status = nullptr;
    MainView* main = nullptr;
    PlayerMove* walker = nullptr;
};

// The bag starts at 10 and grows by 10 up to four times, so 30 reads (30 - 10) / 10 = 2 of 4, and
// at 50 the button goes. The two extremes must be clamped: taking 10 from INT_MIN would overflow
// an int.
TEST_F(MainViewTest, BagEnlargementLabelAndButton) {
    struct Case {
        int capacity;
        const char* label;
        bool shown;
    } cases[] = {{10, "0/4", true},
                 {30, "2/4", true},
                 {50, "4/4", false},
                 {INT_MIN, "0/4", true},
                 {INT_MAX, "4/4", false}};
    for (auto& c : cases) {
        EXPECT_EQ(MainView::CapAdText(c.capacity), c.label);
        EXPECT_EQ(MainView::DoubleBagShown(c.capacity), c.shown);
    }
}

TEST_F(MainViewTest, RewardedBagEnlargementsUntilTheButtonGoes) {
    main->tCapAdCount = Node::Create("Count")->AddComponent<Label>();
    main->btnDoubleBag = Node::Create("DoubleBag");
    main->RefreshUI();
    EXPECT_EQ(main->tCapAdCount->text, "0/4");
    // Without an ad SDK in the scene the bridge grants rewards at once.
    for (int i = 0; i < 4; ++i) main->ClickDoubleBag();
    EXPECT_EQ(GameData::Single().MaxBagCapacity(), 50);
    EXPECT_EQ(main->tCapAdCount->text, "4/4");
    EXPECT_FALSE(main->btnDoubleBag->activeSelf());
}

TEST_F(MainViewTest, GaugeAndItsMarks) {
    // Scaled to the run's reach: a 35 m line fills the gauge at 35 m, with marks at 12, 23 and 35 m.
    EXPECT_FLOAT_EQ(MainView::GaugeValue(0, 35), 0.f);
    // The value is depth over reach: 14 / 28 is 0.5, and 40 / 35 is held at 1. A reach of zero
    // yields 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(MainView::GaugeValue(14, 28), 0.5f);
    EXPECT_FLOAT_EQ(MainView::GaugeValue(40, 35), 1.f);
    EXPECT_FLOAT_EQ(MainView::GaugeValue(10, 0), 0.f);
    // Marks lie at thirds of the reach, rounded to whole metres: 35 / 3 is 11.67 and becomes 12,
    // and 70 / 3 is 23.33 and becomes 23.
    EXPECT_EQ(MainView::MarkDepth(0, 35), 12);
    EXPECT_EQ(MainView::MarkDepth(1, 35), 23);
    EXPECT_EQ(MainView::MarkDepth(2, 35), 35);
    // A mark is fully opaque once the depth reaches it and half transparent until then, even one
    // metre short.
    EXPECT_FLOAT_EQ(MainView::MarkAlpha(0, 12, 35), 1.f);
    EXPECT_FLOAT_EQ(MainView::MarkAlpha(0, 11, 35), 0.5f);
    EXPECT_FLOAT_EQ(MainView::MarkAlpha(2, 34, 35), 0.5f);
    EXPECT_EQ(MainView::MaxDepthText("Best depth", 120), "Best depth: <color=#E37D23>120</color> m");
}

// "Cast again!" after an empty first cast, at the fishing spot only, until something is caught, and
// never under a step of the guide.
TEST_F(MainViewTest, CastAgainHintAfterAnEmptyFirstCastUntilTheFirstCatch) {
    // The first row meets every condition. Each later row breaks just one of them, so a failure
    // points at the condition that was lost.
    struct Case {
        int action, bestDepth;
        bool caught, guide, shown;
    } cases[] = {{MainView::Fish, 34, false, false, true},
                 {MainView::Fish, 0, false, false, false},
                 {MainView::Fish, 34, true, false, false},
                 {MainView::Fish, 34, false, true, false},
                 {MainView::Scrape, 34, false, false, false}};
    for (auto& c : cases)
        EXPECT_EQ(MainView::CastHintShown(c.action, c.bestDepth, c.caught, c.guide), c.shown)
            << c.action << " " << c.bestDepth << " " << c.caught << " " << c.guide;
}

// The run's counters stay out of the way while the dock is still in view, come in over the first metres
// and do not fade again on the way up; the next cast starts hidden.
TEST_F(MainViewTest, RunCountersFadeInOverTheFirstMetres) {
    auto* group = Node::Create("Counters")->AddComponent<CanvasGroup>();
    main->surfaceGroups = {group};
    main->GoFishing(true);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    main->RefreshRightDeep(3);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    main->RefreshRightDeep(9);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    // Rising from 9 to 4 metres keeps the 0.5 reached at 9, so the alpha follows the deepest point
    // of the run and not the current depth.
    main->RefreshRightDeep(4);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    main->RefreshRightDeep(30);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
    // Ending the run and starting another clears the full alpha left from 30 metres.
    main->GoFishing(false);
    main->GoFishing(true);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
}

TEST_F(MainViewTest, FeedingSpotTurnsIntoHelpWhenTheCustomerNeedsIt) {
    main->RefreshActionUI(3);
    EXPECT_EQ(main->actionIndex, MainView::Feed);
    EXPECT_TRUE(main->feedWithAd->activeSelf());
    EXPECT_EQ(walker->tFeed->text, LocalInit::Text("feed"));
    // The spot number passed in stays 3; RefreshActionUI() itself turns Feed into Help when the
    // flag is set, and hides the feed-with-ad button.
    status->needHelp = true;
    main->RefreshActionUI(3);
    EXPECT_EQ(main->actionIndex, MainView::Help);
    EXPECT_EQ(main->actionIcon->sprite, main->actions[4]);
    EXPECT_FALSE(main->feedWithAd->activeSelf());
    EXPECT_EQ(walker->tFeed->text, LocalInit::Text("help"));
    EXPECT_EQ(walker->feedIcon->sprite, main->actions[4]);
}

TEST_F(MainViewTest, ScrapeActionChecksFishBeforeAFullMeatBag) {
    // The meat bag is filled while there are no fish, so both reasons to refuse apply at once and
    // the missing fish must be the one reported.
    auto& data = GameData::Single();
    while (data.FishMeatCount() < data.MaxBagCapacity()) data.AddMeat(1001, 5);
    main->RefreshActionUI(2);
    {
        // The inner scope ends this capture before the second click, which keeps the two messages
        // apart.
        LogCapture log;
        main->ClickGoFishing();
        EXPECT_TRUE(log.Contains(LocalInit::Text("nofish"), LogLevel::Info));
    }
    // Forty frames are two thirds of a second, more than the half second toasts keep apart.
    Frames(40);
    for (int i = 0; i < 3; ++i) data.AddFish(1001, false);
    LogCapture log;
    main->ClickGoFishing();
    EXPECT_TRUE(log.Contains(LocalInit::Text("meatreached"), LogLevel::Info));
}

// Without a scraping screen to hand over to, the main screen stays, so the player keeps the controls.
TEST_F(MainViewTest, ScrapeKeepsTheMainScreenWhenThereIsNoScrapingScreen) {
    main->content = Node::Create("Content", main->node());
    main->ShowWithoutAnim();
    // One fish and an empty meat bag get past both refusals, so the click reaches the hand-over to
    // the scraping screen.
    GameData::Single().AddFish(1001, false);
    main->RefreshActionUI(MainView::Scrape);
    LogCapture log;
    main->ClickGoFishing();
    EXPECT_TRUE(log.Contains("ScrapeView", LogLevel::Warning));
    EXPECT_TRUE(main->contentShowing());
}

TEST_F(MainViewTest, DebugFishButtonComparesTheCapacityOnceBeforeAdding) {
    auto& data = GameData::Single();
    int kinds = 0;
    // Each comparison adds 1 or 0, so kinds counts the type 1 rows and the test keeps working when
    // fish are added to the configuration.
    for (auto& [id, row] : config->FishConfigs()) kinds += row->type == 1;
    ASSERT_GT(kinds, 0);
    for (int i = 0; i < 9; ++i) data.AddFish(1001, false);
    main->ClickAddFish();  // 9 of 10: one of every kind goes in, past the capacity
    EXPECT_EQ(data.FishCount(), 9 + kinds);
    LogCapture log;
    // The bag now holds 9 + kinds, which is at least 10, so this click is refused and adds
    // nothing.
    main->ClickAddFish();
    EXPECT_TRUE(log.Contains("不要太贪心！", LogLevel::Info));
    EXPECT_EQ(data.FishCount(), 9 + kinds);
}

TEST_F(MainViewTest, InventoryGroupsFishByKindInOrderOfFirstAppearance) {
    auto& data = GameData::Single();
    // Two kinds of fish and one of sea food, interleaved.
    int seaFood = 0;
    for (auto& [id, row] : config->FishConfigs())
        if (row->type == 3 && !seaFood) seaFood = id;
    ASSERT_NE(seaFood, 0);
    // 1002 comes first and appears three times, 1001 once, so the left list reads 1002 then 1001.
    // The sea food goes to the right list.
    for (int id : {1002, 1001, seaFood, 1002, 1002}) data.AddFish(id, false);
    auto c = InventoryView::Build(InventoryView::InventoryType::Fish);
    ASSERT_EQ(c.left.size(), 2u);
    EXPECT_EQ(c.left[0].id, 1002);
    EXPECT_EQ(c.left[0].label, "\u00D73");
    EXPECT_EQ(c.left[1].label, "\u00D71");
    EXPECT_EQ(c.left[0].icon, config->GetFishConfigData(1002)->FishIconPath());
    ASSERT_EQ(c.right.size(), 1u);
    EXPECT_EQ(c.right[0].id, seaFood);
    // Meat: one entry per piece, in bag order, with its food value.
    data.AddMeat(1001, 7);
    data.AddMeat(seaFood, 3);
    data.AddMeat(1001, 9);
    // Food is not grouped: the pieces worth 7 and 9 are both of kind 1001 and still get an entry
    // each.
    auto f = InventoryView::Build(InventoryView::InventoryType::Food);
    ASSERT_EQ(f.left.size(), 2u);
    EXPECT_EQ(f.left[0].label, "7");
    EXPECT_EQ(f.left[1].label, "9");
    ASSERT_EQ(f.right.size(), 1u);
    EXPECT_EQ(f.right[0].icon, "Image/prop/meat");
}

// Size 1 gives 160. Plain proportion would make the outer cases 48 and 480, so the expected
// heights show a floor of 100 and a ceiling of 400.
TEST_F(MainViewTest, InventoryEntryHeightFollowsTheKindsSize) {
    EXPECT_FLOAT_EQ(InventoryView::EntryHeight(0.3f), 100.f);
    EXPECT_FLOAT_EQ(InventoryView::EntryHeight(1.f), 160.f);
    EXPECT_FLOAT_EQ(InventoryView::EntryHeight(3.f), 400.f);
}

TEST_F(MainViewTest, CounterCountsUpInHalfASecondToTheShortForm) {
    auto& data = GameData::Single();
    data.AddMoney(950);
    Node* n = Node::Create("Coins");
    // The node is off while the component is added and its fields are set, so the counter first
    // becomes active with its type and label in place.
    n->SetActive(false);
    auto* item = n->AddComponent<MoneyItem>();
    item->mType = GameConfig::MoneyType::Money;
    item->useformat = true;
    item->numLabel = Node::Create("Label", n)->AddComponent<Label>();
    n->SetActive(true);
    Frames(40);
    EXPECT_EQ(item->numLabel->text, "950");
    data.AddMoney(550);
    // The label shrinks inside AddMoney(), before any frame, so the counter is told of the change
    // and does not poll for it.
    EXPECT_FLOAT_EQ(item->numLabel->node()->localScale().x, 0.5f);
    // Fifteen frames are a quarter of a second, halfway through the count; the twenty after it
    // pass the half second, so 1500 is reached.
    Frames(15);
    EXPECT_GT(item->number, 950);
    EXPECT_LT(item->number, 1500);
    Frames(20);
    EXPECT_EQ(item->number, 1500);
    EXPECT_EQ(item->numLabel->text, "1.5K");
    EXPECT_FLOAT_EQ(item->numLabel->node()->localScale().x, 1.f);
    // Unlimited bait shows its word and nothing else.
    item->mType = GameConfig::MoneyType::Bait;
    data.IsBaitUnlimited = true;
    item->RefreshUI();
    EXPECT_EQ(item->numLabel->text, LocalInit::Text("Unlimited"));
}

}  // namespace
}  // namespace tl
