/*
 * Drives the festival exchange screen through its click handlers and checks what each click does
 * to materials, skins, coins and bait, and to the texts and buttons on show. The fixture builds
 * the real prefab and keeps two borrowed pointers, the view and the activity record: a test fills
 * the record, calls Show or a refresh, clicks, then reads both back. The outcome of a click is
 * read from the last toast, so clicks whose toasts are compared need a wait between them. Prices
 * are fixed by overwriting the offer table before Show.
 */
#include <gtest/gtest.h>

#include "config/ConfigInit.h"
#include "data/ActivityDuanWu.h"
#include "data/DataCenter.h"
#include "data/SaveFiles.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/GrayscaleController.h"
#include "frame/TextFormat.h"
#include "frame/Tips.h"
#include "localization/Language.h"
#include "screens/ActivityDuanWuView.h"
#include "screens/DuiHuanChild.h"
#include "support/ProgressFixture.h"

namespace tl {
namespace {

using Prop = GameConfig::PropType;

// The real Dragon Boat screen with its offers replaced per test where the case needs its own.
class DuanWuTest : public test::ProgressTest {
protected:
    void SetUp() override {
        // A zero offset keeps the countdown's midnight independent of the machine's time zone.
        // TearDown hands the offset back.
        Clock::SetUtcOffsetMinutes(0);
        ProgressTest::SetUp();
        // The toast box must exist before the first click, because Tip() reads Tips::single
        // without a null check.
        Instantiate(AssetStore::LoadTemplate("prefab/ui/Tips"));
        view = Screen<ActivityDuanWuView>("prefab/ui/ActivityDuanWuView");
        ASSERT_TRUE(view);
        dw = GameData::Single().DuanWu();
        ASSERT_TRUE(dw);
    }
    void TearDown() override {
        ProgressTest::TearDown();
        // The clock is shared by the whole process, so a time fixed by the countdown test would
        // otherwise carry over into the next test.
        Clock::ClearFixed();
        Clock::SetUtcOffsetMinutes(std::nullopt);
    }
    void Materials(int sz, int yz, int mi) {
        dw->sz = sz;
        dw->yz = yz;
        dw->mi = mi;
    }
    std::string ButtonText(const Ref<Button>& b) {
        return b->node()->Find("Text")->GetComponent<Label>()->text;
    }
    // The last toast, after the half second toasts keep apart.
    std::string Tip() { return Tips::single->lastTip; }
    // Without this wait a second toast may be held back, and Tip() would still return the text of
    // the click before.
    void NextTip() { Frames(40); }
    DuiHuanChild& Offer(int i) { return *view->duiHuanChild[i]; }
    // Looks only for the file of area 0, not at what is in it.
    bool Saved() { return Files::Exists(DataCenter::Instance().FullPath(SaveFiles::AreaFile("local", 0))); }
    ActivityDuanWuView* view = nullptr;
    ActivityDuanWu* dw = nullptr;
};

TEST_F(DuanWuTest, TheRoleSkinTakesTwentyOfEachMaterial) {
    auto& roles = GameData::Single().Roles();
    // 19 rice: grey, refused, nothing spent.
    Materials(20, 20, 19);
    view->Show();
    EXPECT_FALSE(view->btnGetRole->interactable);
    // Picture 1 is the grey one and picture 0 the live one, for the role and the ship button
    // alike.
    EXPECT_EQ(view->btnGetRole->GetComponent<Image>()->sprite, view->btnGetSprite[1]);
    EXPECT_EQ(view->tRoleCount->text, FillText(LocalInit::Text("rolelimit"), {"1"}));
    // Calling the handler directly bypasses the disabled button, so the handler has to refuse by
    // itself.
    view->ClickGetRole();
    EXPECT_EQ(Tip(), LocalInit::Text("nomaterials"));
    EXPECT_EQ(dw->mi, 19);
    EXPECT_EQ(std::count(roles.begin(), roles.end(), view->roleId), 0);

    // Exactly 20 of each: granted, leaving none, saved in both records.
    dw->mi = 20;
    // Writing to the record does not redraw anything. The refresh reads the materials again and
    // enables the button.
    view->RefreshDuiHuan();
    EXPECT_TRUE(view->btnGetRole->interactable);
    NextTip();
    view->ClickGetRole();
    EXPECT_EQ(Tip(), LocalInit::Text("gotskin"));
    EXPECT_EQ(dw->sz + dw->yz + dw->mi, 0);
    EXPECT_EQ(std::count(roles.begin(), roles.end(), view->roleId), 1);
    EXPECT_TRUE(Saved());
    EXPECT_EQ(ButtonText(view->btnGetRole), LocalInit::Text("exchanged"));
    EXPECT_EQ(view->tRoleCount->text, FillText(LocalInit::Text("rolelimit"), {"0"}));
    EXPECT_FALSE(view->btnGetRole->interactable);

    // Owned: a second claim with materials again says so and takes nothing.
    Materials(30, 30, 30);
    // With 30 of each the price of 20 could be paid, so the refusal can come only from owning the
    // skin.
    NextTip();
    view->ClickGetRole();
    EXPECT_EQ(Tip(), LocalInit::Text("skinclaimed"));
    EXPECT_EQ(dw->sz, 30);
    EXPECT_EQ(std::count(roles.begin(), roles.end(), view->roleId), 1);
}

TEST_F(DuanWuTest, AnOfferStopsAtItsLimit) {
    // The fields are the three costs, the amount paid, the limit and the prop. This offer takes 1
    // sz and 2 yz for 50 coins, three times at most; the next takes 4 mi for 7 bait, twice at
    // most.
    view->duihuanCfg[0] = DuiHuanItem{1, 2, 0, 50, 3, Prop::Money};
    view->duihuanCfg[1] = DuiHuanItem{0, 0, 4, 7, 2, Prop::Bait};
    // Three trades of the first offer leave 10 - 3 = 7 sz and 10 - 6 = 4 yz. The 3 mi are one
    // short of the second offer's 4.
    Materials(10, 10, 3);
    view->Show();
    auto& data = GameData::Single();
    int coins = data.Money();
    for (int i = 1; i <= 3; ++i) {
        NextTip();
        view->ClickGetDuiHuan(0);
        EXPECT_EQ(Tip(), FillText(LocalInit::Text("gotmoney"), {"50"}));
        EXPECT_EQ(dw->counts[0], i);
        // The label shows the trades left and the limit: 2 and 3 after the first trade, 0 and 3
        // after the last.
        EXPECT_EQ(Offer(0).btnTip->text,
                  FillText(LocalInit::Text("offerlimit"), {std::to_string(3 - i), "3"}));
    }
    EXPECT_EQ(data.Money(), coins + 150);
    EXPECT_EQ(dw->sz, 7);
    EXPECT_EQ(dw->yz, 4);
    EXPECT_EQ(Offer(0).btnLabel->text, LocalInit::Text("soldout"));
    EXPECT_FALSE(Offer(0).btnImage->GetComponent<Button>()->interactable);
    NextTip();
    // The 7 sz and 4 yz left would still pay for a fourth trade, so it is the count that refuses
    // it, with a toast of its own.
    view->ClickGetDuiHuan(0);
    EXPECT_EQ(Tip(), LocalInit::Text("tradelimit"));
    EXPECT_EQ(dw->counts[0], 3);
    EXPECT_EQ(dw->sz, 7);

    // Rice short by one: refused, grey, nothing spent; the bait offer pays bait once there is enough.
    EXPECT_FALSE(Offer(1).btnImage->GetComponent<Button>()->interactable);
    NextTip();
    view->ClickGetDuiHuan(1);
    EXPECT_EQ(Tip(), LocalInit::Text("nomaterials"));
    EXPECT_EQ(dw->counts[1], 0);
    // No refresh follows, so the click has to read the new amount from the record rather than rely
    // on the state last drawn.
    dw->mi = 4;
    int bait = data.Bait();
    NextTip();
    Offer(1).ClickButton();  // through the widget's own callback
    EXPECT_EQ(Tip(), FillText(LocalInit::Text("gotbait"), {"7"}));
    EXPECT_EQ(data.Bait(), bait + 7);
    EXPECT_EQ(dw->mi, 0);
    EXPECT_TRUE(Saved());
}

TEST_F(DuanWuTest, UnusedCostsHideWithTheirPlusSigns) {
    struct Case {
        // The p flags tell which cost parts show. The first plus needs both of the first two
        // costs; the second needs the third cost and at least one before it.
        DuiHuanItem offer;
        bool p1, p2, p3, plus1, plus2;
    } cases[] = {
        {{3, 3, 0, 1, 1}, true, true, false, true, false},  // no rice: the second plus goes
        {{3, 0, 3, 1, 1}, true, false, true, false, true},  // string and rice: the second plus joins them
        {{0, 3, 3, 1, 1}, false, true, true, false, true},
        {{0, 0, 3, 1, 1}, false, false, true, false, false},
        {{2, 2, 2, 1, 1}, true, true, true, true, true},
    };
    view->Show();
    DuiHuanChild& w = Offer(0);
    for (auto& c : cases) {
        // One widget serves all the cases, so Refresh must also bring back what an earlier case
        // hid: the third part is off in the first case and on in the second.
        w.Refresh(c.offer, nullptr);
        std::string what =
            std::to_string(c.offer.sz) + "/" + std::to_string(c.offer.zz) + "/" + std::to_string(c.offer.mi);
        EXPECT_EQ(w.part1->activeSelf(), c.p1) << what;
        EXPECT_EQ(w.part2->activeSelf(), c.p2) << what;
        EXPECT_EQ(w.part3->activeSelf(), c.p3) << what;
        EXPECT_EQ(w.addIcon1->activeSelf(), c.plus1) << what;
        EXPECT_EQ(w.addIcon2->activeSelf(), c.plus2) << what;
    }
    w.Refresh(DuiHuanItem{1, 2, 3, 40, 1, Prop::Bait}, nullptr);
    // Labels 0 to 2 belong to the costs and label 3 to the reward, hence x2 for the second cost
    // and x40 for the bait.
    EXPECT_EQ(w.labels[1]->text, "x2");
    EXPECT_EQ(w.labels[3]->text, "x40");
    EXPECT_EQ(w.resultIcon->sprite, ResourceManager::Single().LoadSprite("Image/prop/bait"));
}

TEST_F(DuanWuTest, TheLastCardOpensTheShip) {
    auto& ships = GameData::Single().Ships();
    size_t cards = view->jiziImage.size();
    // With two cards or more, one can be missing while the record still holds another.
    ASSERT_GE(cards, 2u);
    // Adds every card but the last: with 5 cards, 0 to 3 go in and 4 stays missing.
    for (size_t i = 0; i + 1 < cards; ++i) dw->zika.push_back(static_cast<int>(i));
    view->Show();
    view->OnClickTable(1);
    EXPECT_TRUE(view->jizi->activeSelf());
    EXPECT_FALSE(view->duihuan->activeSelf());
    EXPECT_FALSE(view->btnGetShip->interactable);
    EXPECT_EQ(view->btnGetShip->GetComponent<Image>()->sprite, view->btnGetSprite[1]);
    view->ClickGetShip();
    EXPECT_EQ(Tip(), LocalInit::Text("cardsmissing"));
    EXPECT_EQ(std::count(ships.begin(), ships.end(), view->shipID), 0);

    // The missing card goes in through GameData, and RefreshJiZi then has to notice that the set
    // is complete.
    GameData::Single().AddZiKa(static_cast<int>(cards - 1));
    view->RefreshJiZi();
    EXPECT_TRUE(view->btnGetShip->interactable);
    EXPECT_EQ(view->btnGetShip->GetComponent<Image>()->sprite, view->btnGetSprite[0]);
    NextTip();
    view->ClickGetShip();
    EXPECT_EQ(Tip(), LocalInit::Text("gotskin"));
    EXPECT_EQ(std::count(ships.begin(), ships.end(), view->shipID), 1);
    EXPECT_EQ(ButtonText(view->btnGetShip), LocalInit::Text("conformed"));
    EXPECT_FALSE(view->btnGetShip->interactable);
    NextTip();
    // The cards are still complete here, so only the owned ship can turn the claim down.
    view->ClickGetShip();
    EXPECT_EQ(Tip(), LocalInit::Text("skinclaimed"));
    EXPECT_EQ(std::count(ships.begin(), ships.end(), view->shipID), 1);
}

TEST_F(DuanWuTest, EachOpeningStartsOnTheExchangeTab) {
    view->Show();
    // Leaves the card tab chosen, so that the next opening has something to reset. In the checks
    // below, picture 1 marks the chosen tab and picture 0 the other.
    view->OnClickTable(1);
    EXPECT_EQ(view->btnImage[1]->sprite, view->btnSprite[1]);
    EXPECT_EQ(view->btnImage[0]->sprite, view->btnSprite[0]);
    view->HideWithoutAnim();
    view->Show();
    EXPECT_EQ(view->nowIndex, 0);
    EXPECT_TRUE(view->duihuan->activeSelf());
    EXPECT_EQ(view->btnImage[0]->sprite, view->btnSprite[1]);
}

TEST_F(DuanWuTest, TheCountdownReadsDaysAndHoursToTheEndDate) {
    auto& cfg = ConfigInit::Instance->MutableGameConfig();
    cfg.activityDuanWuDate = "2027-06-20";
    Clock::SetFixed(*Clock::ParseIso("2027-06-18T19:00:00"));  // 1 day 5 hours before 00:00 of the 20th
    local->language = Language::ChineseSimplified;
    view->Show();
    EXPECT_EQ(view->tTimeOut->text, "活动剩余时间\n1天5小时");
    // The text is built when the screen opens, so a new language or time is seen only after hiding
    // and showing it again.
    view->HideWithoutAnim();
    local->language = Language::English;
    // What remains is 1 day, 4 hours, 59 minutes and 59 seconds; hours are rounded down, which
    // gives 4.
    Clock::SetFixed(*Clock::ParseIso("2027-06-18T19:00:01"));  // a second later: still 1 day 4 hours and more
    view->Show();
    EXPECT_EQ(view->tTimeOut->text, "Festival ends in\n1d 4h");

    // A date that does not parse leaves the text as it was.
    view->HideWithoutAnim();
    // The marker text proves that Show wrote nothing, since the date with slashes cannot be read.
    view->tTimeOut->SetText("kept");
    cfg.activityDuanWuDate = "2027/06/20";
    view->Show();
    EXPECT_EQ(view->tTimeOut->text, "kept");
}

}  // namespace
}  // namespace tl
