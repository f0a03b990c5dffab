/*
 * Checks what a finished fishing run shows and pays. The first tests call ResultView's sums
 * directly, for the income bonus and the scales from chests. The others use Build to prepare a run
 * for an area and Make to assemble the screen, then put a catch into the run, call Show and let
 * frames pass while entries appear and totals count up. Money is paid on closing but chest scales
 * while the entries appear, so each test reads the balance before the step that changes it.
 */
#include <gtest/gtest.h>

#include "config/ConfigInit.h"
#include "config/IFishConfig.h"
#include "data/Buff.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fishing/ResultItem.h"
#include "fishing/ResultView.h"
#include "support/FishingRunFixture.h"

namespace tl {
namespace {

// The 16.5 row is the telling one: rounding halves up would give 17, while halves to even gives
// 16. For 5.5 and 27.5 both rules agree, on 6 and 28.
TEST(ResultSums, IncomeBonusRoundsInSinglePrecisionHalvesToEven) {
    struct Case {
        int amount, roleBf, shipBf, paid;
    } cases[] = {
        {5, 10, 0, 6},     // 5.5 -> 6
        {25, 5, 5, 28},    // 27.5 -> 28
        {15, 10, 0, 16},   // 16.5 -> 16
        {30, 10, 10, 36},  // three sea food of 10 with 20 %
        {10, 10, 10, 12},  // the price badge of one of them
        {0, 50, 50, 0},   {7, 0, 0, 7},
    };
    for (auto c : cases) {
        Buff b;
        b.roleBf = c.roleBf;
        b.shipBf = c.shipBf;
        EXPECT_EQ(ResultView::WithBonus(c.amount, b), c.paid)
            << c.amount << " at " << c.roleBf + c.shipBf << "%";
    }
}

TEST(ResultSums, ChestsPayTheirLowestCountOfScales) {
    // One chest is worth linMin * linWorth = 2 * 3 = 6 scales, so five give 30. linMax plays no
    // part, and the same config listed five times counts five times.
    auto chest = std::make_shared<IFishConfig>();
    chest->linMin = 2;
    chest->linMax = 9;
    chest->linWorth = 3;
    std::vector<std::shared_ptr<const IFishConfig>> five(5, chest);
    EXPECT_EQ(ResultView::ChestScales(five), 30);
    EXPECT_EQ(ResultView::ChestScales({}), 0);
}

// The result screen built in code: both panels, the entry template with its labels, OK and depth.
class ResultViewTest : public test::FishingRunTest {
protected:
    // Called after Build. Each amount label sits under its own parent node (Price, Scales, Meat),
    // because the view hides an amount together with its surroundings and the tests look at the
    // parent's active state.
    void Make() {
        Node* root = Node::Create("ResultView");
        Node* content = Node::Create("Content", root);
        // Just the content is switched off, not the root, so the ResultView component stays active
        // while nothing is shown until Show.
        content->SetActive(false);
        get = Node::Create("Get", content);
        no = Node::Create("No", content);
        Node* tmpl = Node::Create("Item", get);
        tmpl->AddComponent<Image>();
        auto* entry = tmpl->AddComponent<ResultItem>();
        entry->icon = tmpl->GetComponent<Image>();
        entry->tNum = Node::Create("Count", tmpl)->AddComponent<Label>();
        entry->newTip = Node::Create("New", tmpl);
        entry->moneyLabel = Node::Create("Text", Node::Create("Price", tmpl))->AddComponent<Label>();
        entry->dScaleLabel = Node::Create("Text", Node::Create("Scales", tmpl))->AddComponent<Label>();
        entry->meatLabel = Node::Create("Text", Node::Create("Meat", tmpl))->AddComponent<Label>();
        ok = Node::Create("OK", content);
        view = root->AddComponent<ResultView>();
        view->content = content;
        view->panelGet = get;
        view->panelNo = no;
        view->item = entry;
        view->btnOK = ok;
        view->tMaxDepth = Node::Create("Depth", content)->AddComponent<Label>();
        view->totalObj = Node::Create("Total", content);
        view->tTotal = view->totalObj->AddComponent<Label>();
        view->meatObj = Node::Create("MeatTotal", content);
        view->tMeat = view->meatObj->AddComponent<Label>();
        Frames(1);
    }
    // Entries appear over time, so at() is used: asking for one that has not been made throws and
    // fails the test instead of reading past the end.
    ResultItem* Entry(size_t i) const { return view->objs.at(i)->GetComponent<ResultItem>(); }
    std::string Text(const Ref<Label>& l) const { return l->text; }

    ResultView* view = nullptr;
    Node *get = nullptr, *no = nullptr, *ok = nullptr;
};

TEST_F(ResultViewTest, EmptyRunShowsTheNothingPanelAndOKASecondLater) {
    Build(0);
    Make();
    // The depth is cut to whole metres, not rounded: 34.9 shows as 34.
    run->maxDepth = 34.9f;
    view->Show();
    EXPECT_TRUE(no->activeInHierarchy());
    EXPECT_FALSE(get->activeSelf());
    EXPECT_FALSE(ok->activeSelf());
    EXPECT_EQ(view->tMaxDepth->text, LocalInit::Text("castdepth") + ": <color=#F5D62E>34</color> m");
    // OK is due after one second. It is still hidden at 55 frames (0.92 s) and visible at 65 (1.08
    // s), which leaves some room on either side of the exact frame.
    Frames(55);
    EXPECT_FALSE(ok->activeSelf());
    Frames(10);
    EXPECT_TRUE(ok->activeSelf());
    int money = GameData::Single().Money();
    view->ClickClose();
    EXPECT_EQ(GameData::Single().Money(), money);
    EXPECT_FALSE(view->contentShowing());
}

TEST_F(ResultViewTest, NewKindsFirstThenKnownAndSeaFoodPaysWithTheBonusAtClosing) {
    Build(0);
    Make();
    auto& data = GameData::Single();
    // The two bonuses add up to 20 %.
    data.Buff().roleBf = 10;
    data.Buff().shipBf = 10;
    // A kind listed in the albums counts as known, so the shrimp gets no "new" mark and comes
    // after the clownfish, although it was caught first.
    data.Albums().push_back(1031);
    run->StartFishing();
    run->AddFish(1031, 3);  // shrimp, known, cash 11
    run->AddFish(1031, 3);
    run->AddFish(1031, 3);
    run->AddFish(1001, 1);  // clownfish, new: listed first, pays nothing here
    view->Show();
    Frames(60);
    ASSERT_EQ(view->objs.size(), 2u);
    EXPECT_TRUE(Entry(0)->newTip->activeSelf());
    EXPECT_EQ(Text(Entry(0)->tNum), "x1");
    EXPECT_FALSE(Entry(0)->moneyLabel->node()->parent()->activeSelf());
    EXPECT_FALSE(Entry(1)->newTip->activeSelf());
    EXPECT_EQ(Text(Entry(1)->tNum), "x3");
    EXPECT_TRUE(Entry(1)->moneyLabel->node()->parent()->activeSelf());
    EXPECT_EQ(Text(Entry(1)->moneyLabel), "13");  // 11 * 1.2 = 13.2
    EXPECT_TRUE(ok->activeSelf());
    // totalReward holds the sum before the bonus, 3 * 11 = 33. The bonus is applied when the
    // amount is shown or paid.
    EXPECT_EQ(view->totalReward, 33);
    // The coins to come have counted up to what closing pays.
    EXPECT_TRUE(view->totalObj->activeSelf());
    // The bonus goes on the sum and is rounded once: 33 * 1.2 = 39.6, so 40. Adding up three
    // badges of 13 would give 39.
    EXPECT_EQ(Text(view->tTotal), "40");
    // The clownfish shows the meat a clean scrape gives (its 11 scales); the shrimp none.
    EXPECT_TRUE(Entry(0)->meatLabel->node()->parent()->activeSelf());
    EXPECT_EQ(Text(Entry(0)->meatLabel), "11");
    EXPECT_FALSE(Entry(1)->meatLabel->node()->parent()->activeSelf());
    EXPECT_EQ(Text(view->tMeat), "11");
    int money = data.Money();
    view->ClickClose();
    // A second close must not pay again, as a double click on OK would trigger it.
    view->ClickClose();
    EXPECT_EQ(data.Money(), money + 40);  // 33 * 1.2 = 39.6, paid once
}

// Five chests of area 1's first chest row (linMin 3, linWorth 5).
void CatchChests(FishingLogic* run, int count) {
    auto chest = ConfigInit::Instance->GetFishConfigData(2071);
    run->StartFishing();
    for (int i = 0; i < count; ++i) run->AddOtherItem(chest);
}

TEST_F(ResultViewTest, ChestsShowOneEntryAndPayTheirScalesAsItAppears) {
    Build(1);
    Make();
    CatchChests(run, 5);
    // Read before Show, because the scales are paid while the entry appears. This test never
    // closes the screen and still finds them paid.
    int scales = GameData::Single().LongMen()->cnob;
    view->Show();
    Frames(60);
    ASSERT_EQ(view->objs.size(), 1u);
    EXPECT_EQ(Text(Entry(0)->tNum), "x5");
    EXPECT_FALSE(Entry(0)->newTip->activeSelf());
    EXPECT_TRUE(Entry(0)->dScaleLabel->node()->parent()->activeSelf());
    // 5 chests * linMin 3 * linWorth 5 = 75.
    EXPECT_EQ(Text(Entry(0)->dScaleLabel), "75");
    EXPECT_EQ(GameData::Single().LongMen()->cnob, scales + 75);
}

TEST_F(ResultViewTest, NoChestEntryInArea0) {
    Build(1);
    Make();
    CatchChests(run, 2);
    // The chests are caught in area 1 and the area is switched afterwards, so the current area at
    // the time of Show decides. In area 1 these two chests would have paid 2 * 15 = 30 scales.
    AreaManager::SetCurrentArea(0);
    int scales = GameData::Single().LongMen()->cnob;
    view->Show();
    Frames(60);
    EXPECT_TRUE(view->objs.empty());
    EXPECT_EQ(GameData::Single().LongMen()->cnob, scales);
}

}  // namespace
}  // namespace tl
