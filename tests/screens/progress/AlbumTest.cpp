/*
 * Checks how the album counts stars, orders its fish, pays its reward boxes and fills the detail
 * card. Tests write the caught and perfect lists into the player data and call Show, which counts
 * the stars anew. The box test then sets the star total by hand, so it has to do that after Show.
 * Claims are checked against the coins, the bait and the list of claimed boxes.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "screens/AlbumPropBox.h"
#include "screens/AlbumPropShow.h"
#include "screens/AlbumView.h"
#include "support/ProgressFixture.h"

namespace tl {
namespace {

class AlbumTest : public test::ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        album = Screen<AlbumView>("prefab/ui/AlbumView");
        ASSERT_NE(album, nullptr);
    }
    static bool Lists(const AlbumView::Group& g, int id) {
        for (auto& r : g)
            if (r->id == id) return true;
        return false;
    }
    AlbumView* album = nullptr;
};

// Clownfish (1001, one star) caught once counts once; scraped perfectly it counts again. The festival
// fish (1041, type 2, with scales) is listed nowhere and never counts.
TEST_F(AlbumTest, StarsPerKindCaughtAndPerfect) {
    auto& data = GameData::Single();
    struct Case {
        std::vector<int> albums, prefect;
        int fish, perfect;
    } cases[] = {{{1001}, {}, 1, 0}, {{1001}, {1001}, 1, 1}, {{1041}, {1041}, 0, 0}};
    for (auto& c : cases) {
        data.Albums() = c.albums;
        data.Prefect() = c.prefect;
        // The same view is shown for each case without hiding it, so Show must start its counts
        // from zero: the last case expects 0 after a total of 2.
        album->Show();
        EXPECT_EQ(album->fishStars, c.fish);
        EXPECT_EQ(album->perfectStars, c.perfect);
        EXPECT_EQ(album->totleGetedStars, c.fish + c.perfect);
    }
    EXPECT_TRUE(Lists(album->typePerfect, 1001));
    for (auto* g : {&album->typeFish, &album->typeDebris, &album->typePerfect}) {
        EXPECT_FALSE(Lists(*g, 1041));
        EXPECT_FALSE(Lists(*g, 1051));
    }
    // Listing order: shallowest first.
    for (size_t i = 1; i < album->typeFish.size(); ++i)
        EXPECT_LE(album->typeFish[i - 1]->minDepth, album->typeFish[i]->minDepth);
}

TEST_F(AlbumTest, BoxPlaceAndCoins) {
    // The place is measured from the middle of the bar: 24 of 48 stars is half of 880, so 0, and
    // all 48 give the right end, 440.
    EXPECT_FLOAT_EQ(AlbumView::BoxX(880, 24, 48), 0);
    EXPECT_FLOAT_EQ(AlbumView::BoxX(880, 48, 48), 440);
    // The two percentages are added before they are applied: 100 coins with 10 and 5 give 115.
    EXPECT_EQ(AlbumView::BoxCoins(100, 10, 5), 115);
    EXPECT_EQ(AlbumView::BoxCoins(150, 0, 0), 150);
}

// A box below its condition or already claimed only opens the preview; a reached one pays once; a
// prop other than coins and bait is logged and gives nothing.
TEST_F(AlbumTest, ClaimingABox) {
    auto& data = GameData::Single();
    album->Show();
    Frames(30);
    auto box = std::make_shared<IStarRewardConfig>();
    box->id = 99;
    box->condition = 5;
    // Each pair is a prop id and an amount: 101 is coins, 102 bait, and 103 stands for any other
    // prop.
    box->rewards = {{101, 100}, {102, 3}, {103, 7}};
    data.Buff().roleBf = 10;
    data.Buff().shipBf = 5;
    int bait = data.Bait();
    Node* target = album->boxItem.get();
    // One star short of the condition of 5.
    album->totleGetedStars = 4;
    album->ClickBox(box, target);
    EXPECT_EQ(data.Money(), 0);
    EXPECT_TRUE(album->albumPropBox->node()->activeSelf());
    EXPECT_EQ(album->albumPropBox->objs.size(), 3u);
    Frames(30);
    album->albumPropBox->ClickClose();
    Frames(30);
    EXPECT_FALSE(album->albumPropBox->node()->activeSelf());

    album->totleGetedStars = 5;
    // The capture must exist before the click whose log line it is to catch.
    LogCapture logs;
    album->ClickBox(box, target);
    EXPECT_EQ(data.Money(), 115);
    // The bonuses raise only the coins, from 100 to 115; the bait stays at 3.
    EXPECT_EQ(data.Bait(), bait + 3);
    // The recorded id is what marks the box as claimed for the click that follows.
    EXPECT_EQ(data.StarsBoxs(), (std::vector<int>{99}));
    EXPECT_TRUE(logs.Contains("propId=103 value=7", LogLevel::Info));
    album->ClickBox(box, target);
    EXPECT_EQ(data.Money(), 115) << "claimed once";
}

TEST_F(AlbumTest, DetailCardOfACollectedAndAnUnknownKind) {
    auto& data = GameData::Single();
    data.Albums() = {1031};
    album->Show();
    auto* card = album->albumPropShow.get();
    auto seafood = config->GetFishConfigData(1031);
    album->ClickPropShow(seafood);
    EXPECT_EQ(card->tName->text, seafood->FishName());
    EXPECT_TRUE(card->coinLabel->node()->parent()->activeSelf());
    EXPECT_EQ(card->tMes->text, "Found at: " + std::to_string(seafood->minDepth) + "~" +
                                    std::to_string(seafood->maxDepth) + " m");
    // The card still holds the collected kind, so opening an unknown one must clear the name and
    // hide the coin row.
    album->ClickPropShow(config->GetFishConfigData(1002));
    EXPECT_EQ(card->tName->text, "");
    EXPECT_FALSE(card->coinLabel->node()->parent()->activeSelf());
    // With the other arguments equal, the flag alone widens the card from 120 to 200.
    EXPECT_FLOAT_EQ(AlbumPropShow::CardWidth(100, false, 3), 120);
    EXPECT_FLOAT_EQ(AlbumPropShow::CardWidth(100, true, 3), 200);
}

}  // namespace
}  // namespace tl
