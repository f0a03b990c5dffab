#include <gtest/gtest.h>

#include "data/DataCenter.h"
#include "data/SaveFiles.h"
#include "engine/core/AssetStore.h"
#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/Tips.h"
#include "screens/ActivityLongMenView.h"
#include "support/ProgressFixture.h"

namespace tl {
namespace {

using Stage = ActivityLongMenView::IReward;
using Type = ActivityLongMenView::RewardType;

class LongMenTest : public test::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        Instantiate(AssetStore::LoadTemplate("prefab/ui/Tips"));
        view = Screen<ActivityLongMenView>("prefab/ui/ActivityLongMenView");
        ASSERT_TRUE(view);
        lm = GameData::Single().LongMen();
        ASSERT_TRUE(lm);
    }
    // Four stages of `cols` x `rows` cells costing `cast` scales each; the last grants ship 5.
    void Stages(int cols, int rows, int cast) {
        view->rewardCfg.clear();
        for (Type t : {Type::money, Type::bait, Type::role, Type::ship})
            view->rewardCfg.push_back(Stage{"s", t, cols, rows, cast, t == Type::ship ? 5 : 100});
    }
    // Holds the shoot button until the scales run out or the grid fills, then releases it.
    void HoldUntilSpent() {
        view->PressDown();
        FramesUntil([&] { return lm->cnob == 0 || view->usedCount >= view->total; }, 3000);
        view->PressUp();
    }
    bool Saved() { return Files::Exists(DataCenter::Instance().FullPath(SaveFiles::AreaFile("local", 0))); }
    ActivityLongMenView* view = nullptr;
    ActivityLongMen* lm = nullptr;
};

TEST_F(LongMenTest, ScalesFillCellsAtTheStageCost) {
    struct Case {
        int cast, scales, cells, cache;
    } cases[] = {
        {500, 499, 99, 4},  // 5 scales a cell: the last cell lacks one
        {500, 15, 3, 0},
        {50, 7, 7, 0},  // fewer scales than cells: a cost of 0, every scale fills a cell
    };
    for (auto& c : cases) {
        Stages(10, 10, c.cast);
        *lm = ActivityLongMen{};
        lm->cnob = c.scales;
        view->Show();
        Frames(1);
        EXPECT_EQ(view->CellCost(), c.cast / 100) << c.cast;
        HoldUntilSpent();
        EXPECT_EQ(lm->used, c.cells) << c.cast << " " << c.scales;
        EXPECT_EQ(lm->cache, c.cache) << c.cast << " " << c.scales;
        EXPECT_EQ(view->usedCount, c.cells);
        EXPECT_EQ(view->tTotal->text, "0");
        view->HideWithoutAnim();
        Frames(2);
    }
}

TEST_F(LongMenTest, SavesOnReleaseOnlyAfterSpending) {
    Stages(10, 10, 500);
    lm->cnob = 30;
    view->Show();
    Frames(1);
    // Released before the first scale goes.
    view->PressDown();
    view->PressUp();
    Frames(3);
    EXPECT_EQ(lm->cnob, 30);
    EXPECT_FALSE(Saved());
    view->PressDown();
    Frames(5);
    view->PressUp();
    EXPECT_LT(lm->cnob, 30);
    EXPECT_TRUE(Saved());
}

TEST_F(LongMenTest, ShootHandNeedsMoreThanTwentyScales) {
    Stages(10, 10, 500);
    for (int scales : {20, 21}) {
        lm->cnob = scales;
        view->Show();
        Frames(1);
        EXPECT_EQ(view->handShoot->activeSelf(), scales > 20) << scales;
        view->HideWithoutAnim();
    }
}

TEST_F(LongMenTest, FullGridThenClaimsUpToFinished) {
    Stages(2, 2, 4);  // a scale a cell
    lm->cnob = 4;
    view->Show();
    Frames(1);
    HoldUntilSpent();
    EXPECT_TRUE(FramesUntil([&] { return !view->waitFinishAnim; }));
    EXPECT_EQ(view->tGet->text, LocalInit::Text("conform"));
    view->ClickGet();
    EXPECT_EQ(lm->progress, 1);
    EXPECT_EQ(GameData::Single().Money(), 100);
    EXPECT_EQ(lm->used, 0);

    // The last stage, full: claiming it finishes the activity and keeps progress at 3.
    lm->progress = 3;
    lm->used = 4;
    view->HideWithoutAnim();
    view->Show();
    EXPECT_TRUE(FramesUntil([&] { return !view->waitFinishAnim && view->btnGet->interactable; }));
    view->ClickGet();
    EXPECT_TRUE(lm->finished);
    EXPECT_EQ(lm->progress, 3);
    EXPECT_EQ(std::count(GameData::Single().Ships().begin(), GameData::Single().Ships().end(), 5), 1);
    EXPECT_EQ(view->tGet->text, LocalInit::Text("conformed"));
    // Nothing more to shoot at.
    lm->cnob = 10;
    view->RefreshShoot();
    EXPECT_FALSE(view->shootEnabled);
    view->PressDown();
    Frames(3);
    EXPECT_EQ(lm->cnob, 10);
}

}  // namespace
}  // namespace tl
