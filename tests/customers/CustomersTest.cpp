#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>

#include "customers/BaitRecover.h"
#include "customers/BaitView.h"
#include "customers/CoinRewardView.h"
#include "customers/Customer.h"
#include "customers/CustomerManager.h"
#include "customers/MoneyItem.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Label.h"
#include "frame/EventManager.h"
#include "support/GameFixture.h"

namespace tl {
namespace {

size_t Lines(const LogCapture& log, std::string_view fragment) {
    size_t n = 0;
    for (auto& l : log.lines()) n += l.text.find(fragment) != std::string::npos;
    return n;
}

// The game's real tables and customer prefabs, a customer manager with its scene points and the
// coin reward screen (whose buttons the tests press).
class CustomersTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AssetStore::SetRoot(test::GameAssets());
        LoadGame(0);
        Node::Create("Status")->AddComponent<GameStatus>();
        Node* root = Node::Create("Customers");
        manager = root->AddComponent<CustomerManager>();
        manager->customerParent = Node::Create("CustomerParent", root);
        manager->startFeed = Node::Create("StartFeed", root);
        manager->startFeed->SetPosition({2, 2, 0});
        Node* reward = Node::Create("CoinRewardView");
        coins = reward->AddComponent<CoinRewardView>();
        coins->content = Node::Create("Content", reward);
    }
    GameData& data() { return GameData::Single(); }
    void Meat(std::initializer_list<int> values) {
        for (int v : values) data().AddMeat(1001, v);
    }
    // A saved customer of this sortId with this much hunger left, then the scene starts.
    void StartWith(int sortId, int hunger) {
        data().SetCustId(sortId);
        data().SetCustHunger(hunger);
        Frames(2);
    }
    // Feeds one piece and plays the throw and the pause after it.
    void FeedOne() {
        manager->ClickFeed();
        Frames(70);
    }
    // A restart: a fresh scene and the records read back from disk.
    void Restart() {
        World::Shutdown();
        GameData::Single() = GameData{};
        LoadGame(0);
        Node::Create("Status")->AddComponent<GameStatus>();
        Node* reward = Node::Create("CoinRewardView");
        coins = reward->AddComponent<CoinRewardView>();
        coins->content = Node::Create("Content", reward);
        manager = Node::Create("Customers")->AddComponent<CustomerManager>();
        Frames(2);
    }
    std::vector<int> MeatLeft() {
        std::vector<int> v;
        for (auto& m : data().FishMeats()) v.push_back(m->value);
        return v;
    }
    CustomerManager* manager = nullptr;
    CoinRewardView* coins = nullptr;
};

TEST_F(CustomersTest, EatsThePieceNearestTheHungerThenPays) {
    // The seal (sortId 1) pays 30; its hunger is set to 10 for the case.
    StartWith(1, 10);
    Meat({4, 9, 12});
    FeedOne();
    EXPECT_EQ(data().CustHunger(), 1);
    EXPECT_EQ(MeatLeft(), (std::vector<int>{4, 12}));
    EXPECT_FALSE(manager->isBusy);
    FeedOne();  // 4 lies nearer to 1 than 12 does
    EXPECT_EQ(data().CustHunger(), 0);
    EXPECT_EQ(MeatLeft(), (std::vector<int>{12}));
    EXPECT_TRUE(manager->isBusy);
    EXPECT_TRUE(coins->content->activeSelf());
    EXPECT_EQ(coins->currentRewardMoney, 30);
    coins->GetRewardClick();
    EXPECT_EQ(data().Money(), 30);
    coins->GetRewardClick();  // taken once
    EXPECT_EQ(data().Money(), 30);
    Frames(150);  // the seal leaves, the next customer arrives
    EXPECT_FALSE(manager->isBusy);
    EXPECT_EQ(data().CustId(), 2);
    EXPECT_EQ(data().CustHunger(), manager->customerConfig->degree);
}

TEST_F(CustomersTest, ClosestMeatCases) {
    struct Case {
        std::vector<int> bag;
        int hunger;
        int eaten;  // index in the bag
    } cases[] = {
        {{4, 9, 12}, 10, 1},
        {{8, 12}, 10, 0},   // a tie: the earlier piece
        {{50, 30}, 10, 1},  // every piece larger than the hunger: the nearest
        {{7}, 10, 0},
    };
    for (auto& c : cases) {
        data().ClearMeat();
        for (int v : c.bag) data().AddMeat(1001, v);
        EXPECT_EQ(manager->GetClosestMeat(c.hunger), c.eaten) << c.hunger;
    }
    data().ClearMeat();
    EXPECT_EQ(manager->GetClosestMeat(10), -1);
}

TEST_F(CustomersTest, APieceLargerThanTheHungerPaysThePriceOnly) {
    StartWith(1, 5);
    Meat({500});
    FeedOne();
    EXPECT_EQ(data().CustHunger(), 0);
    EXPECT_EQ(coins->currentRewardMoney, 30);
}

TEST_F(CustomersTest, FeedingByAdvertisementFillsWithOnePieceOfAnyValue) {
    StartWith(1, 20);
    Meat({1, 15});
    manager->ClickFeedWithAd();  // no ad SDK in the scene: the reward comes at once
    Frames(70);
    EXPECT_EQ(MeatLeft(), (std::vector<int>{15}));
    EXPECT_EQ(data().CustHunger(), 0);
    EXPECT_EQ(coins->currentRewardMoney, 30);
}

TEST_F(CustomersTest, RefusalsWhileBusyOrWithoutMeatChangeNothing) {
    StartWith(1, 20);
    LogCapture log;
    manager->ClickFeed();
    manager->ClickFeedWithAd();
    EXPECT_EQ(data().CustHunger(), 20);
    EXPECT_EQ(Lines(log, "No meat left"), 2u);
    Meat({3, 3});
    manager->ClickFeed();
    manager->ClickFeed();  // busy with the first piece
    Frames(70);
    EXPECT_EQ(data().CustHunger(), 17);
    EXPECT_EQ(MeatLeft(), (std::vector<int>{3}));
    EXPECT_GE(Lines(log, "The customer is eating"), 1u);
}

TEST_F(CustomersTest, HelpPaysTheCleanedShareRoundedToEven) {
    struct Case {
        int cash;
        float ratio;
        int coins;
    } cases[] = {{25, 0.5f, 12}, {27, 0.5f, 14}, {72, 0.6f, 43}, {72, 0.f, 0}, {72, 1.f, 72}};
    for (auto& c : cases) EXPECT_EQ(CustomerManager::HelpCoins(c.cash, c.ratio), c.coins) << c.cash;
    // The turtle (sortId 4) needs help and pays 72 for a full cleaning.
    data().SetCustMax(4);
    StartWith(4, 0);
    EXPECT_TRUE(GameStatus::NeedHelp());
    manager->HelpBack(0.6f);
    Frames(50);
    EXPECT_EQ(coins->currentRewardMoney, 43);
}

TEST_F(CustomersTest, DrawSkipsTheLeavingCustomerAndTheLockedOnes) {
    // With customerMaxIndex 3, a leaving sortId 2 draws only 1 or 3.
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        Random::Seed(i);
        data().SetCustId(2);
        data().SetCustMax(3);
        manager->GetRandomCustomer();
        drawn.insert(manager->nowSortID);
        EXPECT_EQ(data().CustMax(), 3);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 3}));
    // The newest unlocked customer leaving unlocks the next one before the draw.
    drawn.clear();
    for (int i = 0; i < 200; ++i) {
        Random::Seed(i);
        data().SetCustId(3);
        data().SetCustMax(3);
        manager->GetRandomCustomer();
        EXPECT_EQ(data().CustMax(), 4);
        drawn.insert(manager->nowSortID);
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 4}));
    // A new save serves 1, then 2, unlocking as it goes.
    data().SetCustId(1);
    data().SetCustMax(1);
    manager->GetRandomCustomer();
    EXPECT_EQ(manager->nowSortID, 2);
    EXPECT_EQ(data().CustMax(), 2);
}

TEST_F(CustomersTest, AHalfFedCustomerIsBackAtOnceAfterARestart) {
    StartWith(3, 0);
    Meat({20});
    FeedOne();
    ASSERT_EQ(data().CustHunger(), 25);  // the otter's hunger is 45
    data().SaveData();
    // Restart: a fresh scene and the records read back from disk.
    World::Shutdown();
    GameData::Single() = GameData{};
    LoadGame(0);
    Node::Create("Status")->AddComponent<GameStatus>();
    auto* again = Node::Create("Customers")->AddComponent<CustomerManager>();
    Frames(2);
    ASSERT_TRUE(again->customer);
    EXPECT_EQ(again->customerConfig->sortId, 3);
    EXPECT_FALSE(again->isBusy);  // no arrival: it stands there at once
    EXPECT_EQ(again->customer->customer->localPosition(), glm::vec3(0));
    EXPECT_EQ(GameData::Single().CustHunger(), 25);
    EXPECT_EQ(again->customer->textName->text, "Sea otter:25");
}

// The last piece took the hunger to 0 without a save; a save while the reward showed (the bait clock's)
// then held the meat eaten and hunger 0, which the next start read as a new customer: meat and 30
// coins gone. Either the reward is offered again or nothing of the last feed was saved.
TEST_F(CustomersTest, AFedCustomerWhoseRewardWasNotTakenIsPaidAfterARestart) {
    for (bool savedWhileShowing : {true, false}) {
        SCOPED_TRACE(savedWhileShowing);
        StartWith(1, 20);  // the seal
        data().ClearMeat();
        Meat({12, 9});
        FeedOne();
        FeedOne();
        ASSERT_TRUE(coins->content->activeSelf());
        if (savedWhileShowing) data().SaveData();
        Restart();
        if (savedWhileShowing) {
            EXPECT_EQ(MeatLeft(), std::vector<int>{});
            ASSERT_TRUE(FramesUntil([&] { return static_cast<bool>(coins->callBack); }, 120));
            EXPECT_EQ(manager->customerConfig->sortId, 1);
            coins->GetRewardClick();
            EXPECT_EQ(data().Money(), 30);
            EXPECT_EQ(data().CustId(), 2);
        } else {
            EXPECT_EQ(MeatLeft(), std::vector<int>{9});
            EXPECT_EQ(data().CustHunger(), 8);
            Frames(120);
            EXPECT_FALSE(coins->callBack);
            EXPECT_EQ(data().Money(), 0);
        }
        World::Shutdown();
        GameData::Single() = GameData{};
        Preferences::Single().DeleteAll();
        std::filesystem::remove_all(dir_);
        Restart();
    }
}

// A stop between the payment and the next customer's arrival brought customer 1 back unfed and lost
// the unlock of customer 2: the payment and the change of customer are one save.
TEST_F(CustomersTest, ThePaymentAndTheNextCustomerAreSavedTogether) {
    StartWith(1, 9);
    Meat({9});
    FeedOne();
    ASSERT_TRUE(coins->content->activeSelf());
    coins->GetRewardClick();
    Frames(1);  // the seal has only begun to leave
    Restart();
    EXPECT_EQ(data().Money(), 30);
    EXPECT_EQ(data().CustId(), 2);
    EXPECT_EQ(data().CustMax(), 2);
    ASSERT_TRUE(manager->customerConfig);
    EXPECT_EQ(manager->customerConfig->sortId, 2);
    EXPECT_EQ(data().CustHunger(), manager->customerConfig->degree);
    Frames(120);
    EXPECT_FALSE(coins->callBack);
    EXPECT_EQ(data().Money(), 30);
}

TEST_F(CustomersTest, ArrivalPathsAndTheFoodsByValue) {
    EXPECT_EQ(Customer::NameText("Seal", 1, 7.f), "Seal:7");
    EXPECT_EQ(Customer::NameText("Turtle", 2, 40.f), "Turtle");
    EXPECT_FLOAT_EQ(Customer::BarWidth(25, 50), 0.5f);
    EXPECT_FLOAT_EQ(Customer::BarWidth(80, 50), 1.f);
    struct Case {
        int id, value;
        const char* path;
    } foods[] = {{1001, 1000, "prefab/other/food_1"},  {1001, 1001, "prefab/other/food_2"},
                 {1001, 3000, "prefab/other/food_3"},  {1001, 59999, "prefab/other/food_4"},
                 {1001, 60000, "prefab/other/food_5"}, {11015, 1, "prefab/other/food_5"}};
    for (auto& f : foods) EXPECT_EQ(CustomerManager::FoodPath(f.id, f.value), f.path) << f.value;
    // A new customer from the water is busy for its one-second arrival.
    data().SetCustId(1);
    data().SetCustMax(1);
    Frames(2);
    manager->GetNextCustomer();
    Frames(80);
    ASSERT_TRUE(manager->customer);
    EXPECT_TRUE(manager->isBusy);
    EXPECT_NE(manager->customer->customer->localPosition(), glm::vec3(0));
    Frames(60);
    EXPECT_FALSE(manager->isBusy);
    EXPECT_EQ(manager->customer->customer->localPosition(), glm::vec3(0));
}

TEST_F(CustomersTest, EveryCustomerPrefabIsWiredForItsRow) {
    for (int area = 0; area < 4; ++area) {
        LoadTables(area);
        for (auto& row : config->GetCustomerConfigDataList()) {
            std::string path = "prefab/customer/" + std::to_string(area) + "/" + std::to_string(row->id);
            Node* tmpl = AssetStore::LoadTemplate(path);
            ASSERT_TRUE(tmpl) << path;
            auto* c = tmpl->GetComponentInChildren<Customer>(true);
            ASSERT_TRUE(c) << path;
            EXPECT_TRUE(c->feedPos && c->customer && c->rock && c->textName && c->progress && c->figure &&
                        c->idleFrame && c->happyFrame)
                << path;
        }
    }
}

// ---- coin reward

TEST_F(CustomersTest, CoinRewardWithTheIncomeBonusOnceOrTripled) {
    EXPECT_EQ(CoinRewardView::WithBonus(30, 12, 8), 36);
    EXPECT_EQ(CoinRewardView::WithBonus(25, 10, 0), 28);  // 27.5 goes to the even 28
    EXPECT_EQ(CoinRewardView::WithBonus(5, 10, 0), 6);    // 5.5 goes to 6
    EXPECT_EQ(CoinRewardView::WithBonus(15, 10, 0), 16);  // 16.5 goes to 16
    data().Buff() = Buff{12, 8};
    int called = 0;
    coins->Show(30, 2, [&] { ++called; });
    EXPECT_EQ(coins->currentRewardMoney, 36);
    coins->GetRewardX3Click();
    coins->GetRewardClick();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(data().Money(), 108);
    EXPECT_EQ(data().LongMen()->cnob, 6);
}

// ---- bait clock

TEST(BaitClock, CreditForTimeAway) {
    struct Case {
        int bait, saved;
        long long away;
        int bait2, count;
    } cases[] = {
        {5, 1200, 7200, 9, 1200},    // 2 h: four baits, the countdown goes on where it stood
        {18, 900, 10800, 20, 1800},  // 3 h: more than the standard, the clock stops full
        {19, 600, 100, 19, 500},    {19, 600, 2, 19, 1800},  // under 3 s: nothing credited, a full period
        {19, 600, -5000, 19, 1800},                          // clock set back: the same
        {15, 600, 1000, 15, -400},   // the saved 600 s ran out: that bait comes at the first tick
        {15, 600, 7000, 18, -1000},  // three periods, and the fourth bait at the first tick
        {10, 100, 1950, 11, -50},
    };
    for (auto& c : cases) {
        auto r = BaitRecover::CreditAway(c.bait, 20, c.saved, c.away);
        EXPECT_EQ(r.bait, c.bait2) << c.away;
        EXPECT_EQ(r.timeCount, c.count) << c.away;
    }
    EXPECT_EQ(BaitRecover::CountdownText(1799), "29分59秒");
    EXPECT_EQ(BaitRecover::CountdownText(65), "01分05秒");
}

class BaitTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AssetStore::SetRoot(test::GameAssets());
        Clock::SetUtcOffsetMinutes(0);
        Clock::SetFixed(*Clock::ParseIso("2026-12-24T10:00:00"));
        LoadGame(0);
        defBait = config->GameConfig().defBait;
    }
    void TearDown() override {
        Clock::ClearFixed();
        Clock::SetUtcOffsetMinutes(std::nullopt);
        GameTest::TearDown();
    }
    BaitRecover* MakeClock() {
        Node* n = Node::Create("MainView");
        auto* clock = n->AddComponent<BaitRecover>();
        Node* badge = Node::Create("Recover", n);
        clock->tRecover = Node::Create("Text", badge)->AddComponent<Label>();
        Frames(1);
        return clock;
    }
    GameData& data() { return GameData::Single(); }
    int defBait = 0;
};

TEST_F(BaitTest, TimeAwayIsCreditedWhenTheSceneStarts) {
    data().SetBait(defBait - 6);
    BaitRecover* clock = MakeClock();
    EXPECT_TRUE(clock->tRecover->node()->parent()->activeSelf());
    Frames(61);  // one second of play
    EXPECT_EQ(clock->timeCount, 1799);
    Destroy(clock->node());
    Frames(1);
    Clock::Advance(std::chrono::hours(1));
    clock = MakeClock();
    EXPECT_EQ(data().Bait(), defBait - 4);
    EXPECT_EQ(clock->timeCount, 1799);
    // Away longer than it takes to fill up: full, and the clock stops.
    Destroy(clock->node());
    Frames(1);
    Clock::Advance(std::chrono::hours(5));
    clock = MakeClock();
    EXPECT_EQ(data().Bait(), defBait);
    EXPECT_FALSE(clock->needRecover);
    EXPECT_FALSE(clock->tRecover->node()->parent()->activeSelf());
}

TEST_F(BaitTest, ABaitDueWhileAwayArrivesAtTheFirstTickThenAFullPeriodRuns) {
    data().SetBait(defBait - 5);
    auto& prefs = DataCenter::Instance();
    prefs.SetInt(BaitRecover::Key(BaitRecover::baitNowCountKey, 0), 600);
    prefs.SetString(BaitRecover::Key(BaitRecover::baitRecoverKey, 0), "2026-12-24T09:43:20");  // 1000 s ago
    BaitRecover* clock = MakeClock();
    EXPECT_EQ(data().Bait(), defBait - 5);
    Frames(61);
    EXPECT_EQ(data().Bait(), defBait - 4);
    EXPECT_EQ(clock->timeCount, 1800);
}

TEST_F(BaitTest, AnUnreadableStampCreditsNothing) {
    data().SetBait(defBait - 3);
    DataCenter::Instance().SetString(BaitRecover::Key(BaitRecover::baitRecoverKey, 0), "gestern");
    BaitRecover* clock = MakeClock();
    EXPECT_EQ(data().Bait(), defBait - 3);
    EXPECT_EQ(clock->timeCount, 1800);
}

TEST_F(BaitTest, TheFirstTickAfterTakingFromAFullStockReads29Minutes59) {
    data().SetBait(defBait - 1);
    BaitRecover* clock = MakeClock();
    clock->timeCount = 2;
    Frames(125);  // the last bait comes back and the stock is full
    EXPECT_EQ(data().Bait(), defBait);
    EXPECT_FALSE(clock->needRecover);
    data().SetBait(defBait - 1);  // a cast takes one
    Frames(62);
    EXPECT_EQ(clock->tRecover->text, "29:59");  // the suite plays in English
}

TEST_F(BaitTest, ThreeAdvertisementsADay) {
    Node* n = Node::Create("BaitView");
    auto* view = n->AddComponent<BaitView>();
    view->content = Node::Create("Content", n);
    view->btnConform = Node::Create("Watch", n);
    auto* counter = Node::Create("BaitCounter")->AddComponent<MoneyItem>();
    counter->mType = GameConfig::MoneyType::Bait;
    counter->numLabel = Node::Create("Value", counter->node())->AddComponent<Label>();
    data().SetBait(0);
    view->Show();
    view->ClickConform();
    EXPECT_EQ(data().Bait(), 10);
    view->ClickConform();
    EXPECT_EQ(data().Bait(), 30);
    Frames(10);  // the counter is still counting up to 30 when the third reward arrives
    EXPECT_EQ(BaitView::Step(), 2);
    view->ClickConform();
    EXPECT_TRUE(data().IsBaitUnlimited);
    EXPECT_EQ(data().Bait(), defBait);
    EXPECT_EQ(BaitView::Step(), 3);
    EXPECT_FLOAT_EQ(BaitView::FillFor(BaitView::Step()), 1.f);
    EXPECT_FALSE(view->btnConform->activeSelf());
    Frames(40);
    EXPECT_EQ(counter->numLabel->text, LocalInit::Text("Unlimited"));
    view->ClickConform();  // refused on an unlimited day
    EXPECT_EQ(data().Bait(), defBait);
    EXPECT_TRUE(view->watchedAds);
}

}  // namespace
}  // namespace tl
