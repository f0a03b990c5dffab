#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "frame/PoolManager.h"
#include "frame/Tips.h"
#include "scrape/ActivityDuanWuScrape.h"
#include "scrape/ActivityLongLinScrape.h"
#include "scrape/FishItemUI.h"
#include "scrape/FishScalesTilemap.h"
#include "scrape/FishTileItem.h"
#include "scrape/KnifeMove.h"
#include "scrape/ScrapeItem.h"
#include "scrape/ScrapeView.h"
#include "scrape/ScrapeWord.h"
#include "scrape/Thorns.h"
#include "support/GameFixture.h"

namespace tl {
namespace {

// The real station screen, scrape scene, models and knives of sea area 0, with the toasts and the
// object pool the game scene gives them.
class ScrapeTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AssetStore::SetRoot(test::GameAssets());
        LoadGame(0);
        LayerMask::DefineGameLayers();
        Instantiate(AssetStore::LoadTemplate("prefab/ui/Tips"));
        Node::Create("Pool")->AddComponent<PoolManager>();
        Node* screen = Instantiate(AssetStore::LoadTemplate("prefab/ui/ScrapeView"));
        station = screen->GetComponent<ScrapeView>();
        Frames(1);
    }
    void TearDown() override {
        Physics2D::ResetSettings();
        GameTest::TearDown();
    }
    GameData& data() { return GameData::Single(); }
    // Opens the station on these fish and waits until the first model is armed.
    void Open(std::initializer_list<int> ids) {
        for (int id : ids) data().AddFish(id, false);
        station->Show();
        Frames(80);
        ASSERT_TRUE(station->nowFishObj);
    }
    // Opens the station on these fish with the Dragon Gate scales shown, and places three scales worth 5
    // each on the first fish's model; nullptr when the station has no Dragon Gate scales.
    ActivityLongLinScrape* PlaceDragonScales(std::initializer_list<int> ids) {
        auto* lin = station->activityLongLinScrape.get();
        if (!lin) return nullptr;
        lin->node()->SetActive(true);
        Open(ids);
        if (!station->nowFish) return nullptr;
        auto row = std::make_shared<IFishConfig>(*station->nowFish->fishConfig);
        row->linMin = row->linMax = 3;
        row->linWorth = 5;
        lin->fishConfig = row;
        lin->scrapeItem = station->nowFishObj;
        lin->Place();
        return lin;
    }
    std::vector<FishTileItem*> Tiles() {
        return station->nowFishObj->node()->GetComponentsInChildren<FishTileItem>(true);
    }
    KnifeMove& Knife() { return *station->knifeMove; }
    // The knife moving right over a tile at `speed` px/s with this row, its nearest point left of centre.
    void Pass(FishTileItem* tile, float speed, int damage, int safeSpeed, float dx = 10) {
        Knife().mouseDelta = {dx, 0, 0};
        Knife().mouseSpeed = speed;
        Knife().config.damage = damage;
        Knife().config.speed = safeSpeed;
        glm::vec3 c = tile->node()->position();
        tile->KnifeContact({c.x - 0.1f, c.y});
    }
    Color CellColor(FishTileItem* tile) {
        auto& map = *station->nowFishObj->fishScalesTilemap->tilemap;
        return map.GetColor(map.WorldToCell(tile->node()->position()));
    }
    ScrapeView* station = nullptr;
};

TEST_F(ScrapeTest, CounterRoundsHalfToEvenAndThePerfectBannerPlaysFromTheFullCount) {
    // Target 10 over 40 tiles: 9.5 reads 10, so the banner plays at tiles 38, 39 and 40.
    station->maxScaleCount = 10;
    station->SetEveryScaleValue(40);
    std::vector<std::string> shown;
    for (int i = 1; i <= 40; ++i) {
        station->IncrementTotalValue();
        if (i >= 37 && i <= 38) shown.push_back(station->textScale->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"9/10", "10/10"}));
    EXPECT_EQ(station->perfectCount, 3);
    EXPECT_TRUE(station->actioned);
}

TEST_F(ScrapeTest, TallerScreensWidenTheViewAndWiderOnesKeepItsHeight) {
    EXPECT_NEAR(ScrapeView::ScreenFactor(1440, 1080), 4.f / 3, 1e-5);
    EXPECT_FLOAT_EQ(ScrapeView::ScreenFactor(1920, 1080), 1);
    EXPECT_FLOAT_EQ(ScrapeView::ScreenFactor(2520, 1080), 1);
}

TEST_F(ScrapeTest, MeatQualityIsTheRoundedCountAndAtLeastFive) {
    struct Case {
        double scraped;
        int quality;
    } cases[] = {{2, 5}, {0.1, 5}, {4.5, 5}, {10.5, 10}, {11.5, 12}, {37.4, 37}};
    for (auto& c : cases) EXPECT_EQ(ScrapeView::Quality(c.scraped), c.quality) << c.scraped;
}

TEST_F(ScrapeTest, AWorkedFishBecomesMeatAndAFullOneJoinsThePerfectListOnceOnlyForType1) {
    Open({1001, 1001, 1041});
    for (int round = 0; round < 3; ++round) {
        station->actioned = true;
        station->currentScaleValue = station->maxScaleCount;
        EXPECT_TRUE(station->CheckActioned());
        station->waiting = false;
        if (!station->fishItems.empty()) {
            station->ClickFishItem(station->fishItems.front().get(), true);
            Frames(40);
        }
    }
    ASSERT_EQ(data().FishMeatCount(), 3);
    EXPECT_EQ(data().FishMeats()[0]->value, 11);
    EXPECT_EQ(data().FishCount(), 0);
    // 1041 is a festival fish (type 2): scraped clean, but never in the perfect list.
    EXPECT_EQ(data().Prefect(), (std::vector<int>{1001}));
}

// A finished fish pops "Clean!" and sends its meat to the counter; a knife that needs more than one
// stroke a scale says so, with the number of strokes.
TEST_F(ScrapeTest, AFinishedFishSaysCleanAndADullKnifeSaysHowManyStrokes) {
    data().SetKnifeLevel(1);
    data().SetSelectKnifeLevel(1);
    Open({1001, 1001});
    int strokes =
        ScrapeView::StrokesPerScale(station->nowFish->fishConfig->scaleDurability, Knife().config.damage);
    EXPECT_EQ(strokes, 2);  // the first knife takes two passes a clownfish scale
    EXPECT_TRUE(station->dullMark->activeSelf());
    EXPECT_EQ(station->dullText->text, "Needs a sharper knife: 2 strokes a scale");
    station->actioned = true;
    station->currentScaleValue = station->maxScaleCount;
    EXPECT_TRUE(station->CheckActioned());
    EXPECT_TRUE(station->clean->node()->activeSelf());
    EXPECT_TRUE(station->flyingMeat->activeSelf());
    Frames(90);
    EXPECT_FALSE(station->clean->node()->activeSelf());
    EXPECT_FALSE(station->flyingMeat->activeSelf());
}

TEST(ScrapeStrokes, StrokesPerScale) {
    struct Case {
        int durability, damage, strokes;
    } cases[] = {{2, 2, 1}, {3, 2, 2}, {4, 2, 2}, {1, 5, 1}, {7, 0, 1}};
    for (auto& c : cases)
        EXPECT_EQ(ScrapeView::StrokesPerScale(c.durability, c.damage), c.strokes) << c.durability;
}

TEST_F(ScrapeTest, AnUnworkedFishStaysInTheBagWhenItsNeighbourIsChosen) {
    Open({1001, 1002});
    // The first model goes once it has slid out: watch it while it is there.
    Ref<Node> first(station->nowFishObj->node());
    station->ClickFishItem(station->fishItems[1].get(), false);
    float furthest = first->localPosition().x;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        if (first) furthest = std::max(furthest, first->localPosition().x);
    }
    EXPECT_EQ(station->nowFish->fishConfig->id, 1002);
    EXPECT_EQ(data().FishCount(), 2);
    EXPECT_EQ(data().FishMeatCount(), 0);
    EXPECT_GT(furthest, 30.f);  // slid out to the right
}

TEST_F(ScrapeTest, TheListRefusesAnotherFishWhileTheCurrentOneIsWorked) {
    Open({1001, 1002});
    station->actioned = true;
    station->fishItems[1]->OnClickItem();
    EXPECT_EQ(Tips::single->lastTip, LocalInit::Text("pleaseclicknextone"));
    EXPECT_EQ(station->nowFish->fishConfig->id, 1001);
    EXPECT_EQ(data().FishMeatCount(), 0);
}

TEST_F(ScrapeTest, AFullMeatListAfterAConversionShowsTheDialogInsteadOfTheNextFish) {
    for (int i = 0; i < data().MaxBagCapacity() - 1; ++i) data().AddMeat(1001, 5);
    Open({1001, 1002});
    station->actioned = true;
    station->currentScaleValue = 6;
    station->ClickNext();
    Frames(40);
    EXPECT_EQ(data().FishMeatCount(), data().MaxBagCapacity());
    EXPECT_TRUE(Tips::single->dialogObj->activeSelf());
    EXPECT_EQ(Tips::single->content->text, LocalInit::Text("meathasreached"));
    EXPECT_FALSE(station->nowFishObj);
    Tips::single->OnClickOk();  // leads back to the main screen
    EXPECT_FALSE(station->content->activeSelf());
}

TEST_F(ScrapeTest, AKnifeContactWorksATileOnlyFromTheLeftMovingRight) {
    Open({1001});
    auto tiles = Tiles();
    ASSERT_GE(tiles.size(), 4u);
    Color before = CellColor(tiles[0]);
    // Moving left: nothing at all, not even the tint.
    Pass(tiles[0], 100, 2, 2500, -10);
    EXPECT_EQ(CellColor(tiles[0]), before);
    EXPECT_EQ(tiles[0]->Durability(), 2);
    // Reached from the right of its centre: nothing either.
    Knife().mouseDelta = {10, 0, 0};
    glm::vec3 c = tiles[0]->node()->position();
    tiles[0]->KnifeContact({c.x + 0.1f, c.y});
    EXPECT_EQ(CellColor(tiles[0]), before);
    // A knife standing still tints but takes nothing.
    Pass(tiles[0], 0, 2, 2500);
    EXPECT_EQ(CellColor(tiles[0]), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(tiles[0]->Durability(), 2);
    // damage 1 against durability 2: two passes.
    Pass(tiles[1], 100, 1, 2500);
    EXPECT_EQ(tiles[1]->Durability(), 1);
    EXPECT_TRUE(tiles[1]->node()->activeSelf());
    Pass(tiles[1], 100, 1, 2500);
    EXPECT_FALSE(tiles[1]->node()->activeSelf());
    EXPECT_EQ(station->scrapedCount, 1);
}

// "Your knife is too dull" showed while the counter already read 11/11.
TEST_F(ScrapeTest, AFishAtItsFullCountGetsNoTryAgainOrUpgradeTip) {
    Open({1001});  // durability 2
    auto tiles = Tiles();
    for (bool full : {true, false}) {
        SCOPED_TRACE(full);
        Frames(40);  // toasts are half a second apart
        station->currentScaleValue = full ? station->maxScaleCount : 0;
        station->nowFishObj->tipDelay = 0;
        Tips::single->lastTip.clear();
        auto* tile = tiles[full ? 1 : 0];
        Pass(tile, 100, 1, 2500);
        EXPECT_EQ(tile->Durability(), 1);
        std::string tip = Tips::single->lastTip;
        if (full)
            EXPECT_EQ(tip, "");
        else
            EXPECT_TRUE(tip == LocalInit::Text("doitagain") || tip == LocalInit::Text("upgradescraper"))
                << tip;
    }
}

TEST_F(ScrapeTest, TooFastBreaksOnlyWhileDurabilityReachesTheDamage) {
    Open({1001});  // durability 2
    auto tiles = Tiles();
    for (auto* t : tiles) t->breakScaleChance = 1;
    struct Case {
        int damage;
        bool breaks;
    } cases[] = {{2, true}, {1, true}, {3, false}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        Pass(tiles[i], 5000, cases[i].damage, 2500);
        EXPECT_EQ(tiles[i]->GetIsBroken(), cases[i].breaks) << cases[i].damage;
        EXPECT_EQ(tiles[i]->node()->activeSelf(), cases[i].breaks)
            << "a broken scale stays, a worked one goes";
    }
    EXPECT_EQ(station->brokenCount, 2);
    EXPECT_EQ(CellColor(tiles[0]), (Color{1, 0, 0, 1}));
    // Passing over a broken scale again only marks the fish as worked.
    station->actioned = false;
    Pass(tiles[0], 100, 2, 2500);
    EXPECT_TRUE(station->actioned);
    EXPECT_EQ(station->scrapedCount, 1);
}

TEST_F(ScrapeTest, ATooFastPassBreaksAboutTwoInFiveAndOtherwiseScrapes) {
    Random::Seed(11);
    int broken = 0, off = 0, runs = 0;
    for (int visit = 0; visit < 4; ++visit) {
        Open({1001});
        for (auto* t : Tiles()) {
            Pass(t, 5000, 2, 2500);
            broken += t->GetIsBroken();
            off += !t->node()->activeSelf();
            ++runs;
        }
        station->actioned = false;
        station->ClickClose();
        data().ClearFish();
        Frames(2);
    }
    EXPECT_EQ(broken + off, runs);
    EXPECT_NEAR(static_cast<double>(broken) / runs, 0.4, 0.1) << broken << " of " << runs;
}

TEST_F(ScrapeTest, TilesArmAfterTheirStartAndIgnoreTheKnifeForTheFirstSixTenths) {
    data().AddFish(1001, false);
    station->Show();
    Frames(14);  // first selection, the model's creation, a frame of its tiles
    ASSERT_TRUE(station->nowFishObj);
    auto* tile = Tiles()[0];
    EXPECT_FALSE(tile->myCollider->enabled());
    EXPECT_EQ(tile->Durability(), 0);
    Frames(13);  // 0.2 s: durability set, collider still off
    EXPECT_EQ(tile->Durability(), 2);
    EXPECT_FALSE(tile->myCollider->enabled());
    Frames(13);  // 0.4 s: collider on, contacts still ignored
    EXPECT_TRUE(tile->myCollider->enabled());
    // The knife's blade just left of the tile, moving right, strong enough for one pass.
    auto touch = [&] {
        Knife().mouseDelta = {10, 0, 0};
        Knife().mouseSpeed = 100;
        Knife().config.damage = 2;
        Knife().blade->points = {{-0.12f, -0.35f}, {0.12f, -0.35f}, {0.12f, 0.35f}, {-0.12f, 0.35f}};
        Knife().blade->node()->SetPosition(tile->node()->position() - glm::vec3(0.2f, 0, 0));
        tile->OnTriggerEnter2D(Knife().blade.get());
    };
    touch();
    EXPECT_EQ(tile->Durability(), 2);
    Frames(14);  // past 0.6 s
    touch();
    EXPECT_FALSE(tile->node()->activeSelf());
}

TEST_F(ScrapeTest, TilesOfAGridNeverTouchEachOther) {
    Open({1001});
    int scale = LayerMask::NameToLayer("Scale");
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(scale, scale));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(scale, LayerMask::NameToLayer("Knife")));
}

TEST_F(ScrapeTest, AStrokeAcrossTheFishScrapesEveryTileItCrosses) {
    Open({1001});
    Knife().config.damage = 2;  // one pass per scale
    // Straight through the middle of the picture, slowly, from the left of the fish to its right.
    auto* camera = station->scrapeWord->scrapeCamera.get();
    glm::vec3 a = camera->WorldToScreenPoint(station->nowFishObj->node()->TransformPoint({-6, 0.3f, 0}));
    glm::vec3 b = camera->WorldToScreenPoint(station->nowFishObj->node()->TransformPoint({6, 0.3f, 0}));
    auto sweep = [&](glm::vec3 from, glm::vec3 to) {
        for (int i = 1; i <= 60; ++i) {
            Input::QueuePointerMove(glm::vec2(from) + (glm::vec2(to) - glm::vec2(from)) * (i / 60.f));
            Frames(1);
        }
    };
    // A mouse that only moves carries the lifted knife over the fish: nothing comes off or greys.
    std::vector<Color> before;
    for (auto* t : Tiles()) before.push_back(CellColor(t));
    Input::QueuePointerMove({a.x, a.y});
    Frames(1);
    sweep(a, b);
    EXPECT_EQ(station->scrapedCount, 0);
    EXPECT_FALSE(Knife().cutting);
    EXPECT_LT(Knife().picture->color.a, 1.f);
    std::vector<Color> after;
    for (auto* t : Tiles()) after.push_back(CellColor(t));
    EXPECT_EQ(after, before);
    sweep(b, a);
    Input::QueuePointerButton(0, true, {a.x, a.y});
    Frames(1);
    sweep(a, b);
    EXPECT_TRUE(Knife().cutting);
    Input::QueuePointerButton(0, false, {b.x, b.y});
    Frames(1);
    EXPECT_FALSE(Knife().cutting);
    EXPECT_GT(station->scrapedCount, 4);
    EXPECT_EQ(station->brokenCount, 0);
    int below = 0;
    for (auto* t : Tiles())
        if (!t->node()->activeSelf()) ++below;
    EXPECT_EQ(below, station->scrapedCount);
}

TEST_F(ScrapeTest, AFastFlickCountsAsFastForAFifthOfASecond) {
    Open({1001});
    KnifeMove& k = Knife();
    k.SetCutting(true);  // held down on the fish
    k.Track({0, 0, 0}, 1 / 60.f, true);
    k.config.speed = 2500;
    // Nearing the safe speed warms the knife before anything can break; slow strokes stay white.
    k.mouseSpeed = 1000;
    EXPECT_EQ(k.Shade(), Color::White());
    k.mouseSpeed = 2400;
    Color warm = k.Shade();
    EXPECT_LT(warm.b, 0.6f);
    EXPECT_NE(warm, k.tooFastColor);
    k.mouseSpeed = 0;
    k.Track({100, 0, 0}, 1 / 60.f);  // 6000 px/s
    EXPECT_FLOAT_EQ(k.GetMouseSpeed(), 6000);
    EXPECT_EQ(k.picture->color, k.tooFastColor);
    std::vector<float> held;
    glm::vec3 p{100, 0, 0};
    for (int i = 0; i < 14; ++i) {
        p.x += 1;  // 60 px/s
        k.Track(p, 1 / 60.f);
        held.push_back(k.GetMouseSpeed());
    }
    EXPECT_FLOAT_EQ(held[10], 6000);  // 11 frames: still inside 0.2 s
    EXPECT_NEAR(held.back(), 60, 0.01);
    // The knife showed the warning while the peak was held, and clears it after.
    EXPECT_EQ(k.picture->color, Color::White());
    EXPECT_TRUE(k.IsMovingLeftToRight());
    k.Track(p - glm::vec3(5, 0, 0), 1 / 60.f);
    EXPECT_FALSE(k.IsMovingLeftToRight());
}

TEST_F(ScrapeTest, UrchinSpinesReportTheConfiguredCount) {
    station->maxScaleCount = 80;
    Node* holder = Node::Create("Urchin");
    auto* thorns = holder->AddComponent<Thorns>();
    thorns->parent = Node::Create("Spines", holder);
    thorns->ci = Node::Create("Spine", holder);
    for (int i = 0; i < 3; ++i) Node::Create("s", thorns->parent.get());
    Frames(1);
    EXPECT_EQ(station->tileCount, 40);
    EXPECT_FLOAT_EQ(station->everyScaleValue, 2);
    EXPECT_FALSE(thorns->ci->activeSelf());
    // Laying them out makes the count and places them on the spiral.
    thorns->Layout();
    EXPECT_EQ(thorns->parent->childCount(), 40u);
    glm::vec3 p = thorns->parent->GetChild(1)->localPosition();
    float d = thorns->centerOffset + std::sqrt(1.f / 40) * thorns->radius;
    EXPECT_NEAR(std::hypot(p.x, p.y), d, 1e-4);
}

TEST_F(ScrapeTest, FeedbackIsRateLimitedPerModel) {
    Open({1001});
    ScrapeItem& m = *station->nowFishObj;
    m.tipDelay = 0;
    m.soundDelay1 = 0;
    EXPECT_TRUE(m.PlaySoundScrape());
    EXPECT_EQ(m.lastPopVolume, 1.f);    // a stroke's first pop is full
    EXPECT_FALSE(m.PlaySoundScrape());  // the same frame
    m.Tick(0.01f);
    EXPECT_TRUE(m.PlaySoundScrape());
    // The pops that follow within the stroke are softer, so they crackle instead of hammering.
    EXPECT_GE(m.lastPopVolume, m.popStreakMin);
    EXPECT_LE(m.lastPopVolume, m.popStreakMax);
    m.Tick(0.2f);
    EXPECT_TRUE(m.PlaySoundScrape());
    EXPECT_EQ(m.lastPopVolume, 1.f);  // a new stroke
    EXPECT_TRUE(m.ShowTip("a"));
    m.Tick(0.5f);
    EXPECT_FALSE(m.ShowTip("b"));
    m.Tick(0.5f);
    EXPECT_TRUE(m.ShowTip("c"));
}

TEST_F(ScrapeTest, DragonBoatCardsAreDrawnByRunningWeight) {
    ActivityDuanWuScrape cards;
    cards.activityCollectionItems = {{1, 1}, {2, 3}};
    cards.InitWeight();
    EXPECT_EQ(cards.totalWeight, 4);
    int expected[] = {1, 1, 2, 2};
    for (int r = 0; r < 4; ++r) EXPECT_EQ(cards.ItemForDraw(r), expected[r]) << r;
    ActivityDuanWuScrape none;
    none.InitWeight();
    EXPECT_EQ(none.GetRandomCollectionItem(), 0);

    // A seed draws the same cards in the desktop program and in the web page.
    cards.activityCollectionItems = {{1, 3}, {2, 3}, {3, 2}, {4, 2}};
    Random::Seed(5);
    cards.InitWeight();
    std::vector<int> drawn;
    for (int i = 0; i < 10; ++i) drawn.push_back(cards.GetRandomCollectionItem());
    EXPECT_EQ(drawn, (std::vector<int>{3, 4, 1, 1, 1, 1, 1, 3, 1, 1}));
}

TEST_F(ScrapeTest, AFestivalFishScrapedCleanUnlocksItsCardOnceThenSaysItIsOwned) {
    Open({1041});
    auto* cards = station->activityDuanWuScrape.get();
    ASSERT_TRUE(cards);
    ASSERT_NE(cards->collectionItemId, -1);  // drawn when the model started
    int card = cards->collectionItemId;
    station->currentScaleValue = station->maxScaleCount;
    station->RefreshUI();
    EXPECT_EQ(Tips::single->lastTip, ActivityDuanWuScrape::UnlockText(card, true));
    Frames(40);  // toasts are half a second apart
    station->RefreshUI();
    EXPECT_EQ(Tips::single->lastTip, ActivityDuanWuScrape::UnlockText(card, false));
    EXPECT_EQ(data().DuanWu()->zika, (std::vector<int>{card}));
}

TEST_F(ScrapeTest, ABrokenScaleSpoilsTheCardOnlyIfTheFishFallsShortOfItsCount) {
    Open({1041});
    auto* cards = station->activityDuanWuScrape.get();
    int card = cards->collectionItemId;
    ASSERT_NE(card, -1);
    station->TileBroken();
    EXPECT_EQ(Tips::single->lastTip, ActivityDuanWuScrape::BrokenText());
    EXPECT_TRUE(data().DuanWu()->zika.empty());
    // The rounded count still reaches the target: the card comes after all.
    Frames(40);
    station->currentScaleValue = station->maxScaleCount - 0.4;
    station->RefreshUI();
    EXPECT_EQ(data().DuanWu()->zika, (std::vector<int>{card}));
}

TEST_F(ScrapeTest, DragonScalesFlyToTheCounterInStepsAndGoWhenTheFishChanges) {
    auto* lin = PlaceDragonScales({1001});
    ASSERT_TRUE(lin);
    ASSERT_EQ(lin->items.size(), 3u);
    int before = data().LongMen()->cnob;
    lin->GetLin();
    EXPECT_TRUE(lin->items.empty());
    std::vector<int> seen;
    std::vector<double> at;
    double sent = Time::unscaledTime();
    for (int i = 0; i < 70; ++i) {
        Frames(1);
        int now = data().LongMen()->cnob - before;
        if (seen.empty() ? now > 0 : now != seen.back()) {
            seen.push_back(now);
            at.push_back(Time::unscaledTime());
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{5, 10, 15}));
    // Each lands after its 0.8 s flight, 0.03 s after the one before (to within a frame).
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0] - sent, 0.8, 1.0 / 60 + 1e-6);
    EXPECT_NEAR(at[2] - at[0], 0.06, 1.0 / 60 + 1e-6);
    lin->GetLin();  // nothing left to fly
    EXPECT_EQ(data().LongMen()->cnob - before, 15);

    // Scales placed for a fish that is left before its full count go without being counted.
    lin->Place();
    std::vector<Ref<Node>> placed;
    for (auto& item : lin->items) placed.emplace_back(item.trans);
    lin->Clear();
    Frames(1);
    EXPECT_TRUE(lin->items.empty());
    for (auto& n : placed) EXPECT_FALSE(n);
    EXPECT_EQ(data().LongMen()->cnob - before, 15);
}

// Closing the station 0.3 s after the last stroke destroyed the flying scales with the scrape scene:
// the fish was meat, the scales never counted. Early or late, the same count must be saved.
TEST_F(ScrapeTest, DragonScalesInFlightWhenTheStationClosesAreCountedAndSaved) {
    for (float closeAfter : {0.3f, 1.2f}) {
        SCOPED_TRACE(closeAfter);
        auto* lin = PlaceDragonScales({1001});
        ASSERT_TRUE(lin);
        int before = data().LongMen()->cnob;
        station->actioned = true;
        lin->GetLin();
        Frames(static_cast<int>(closeAfter * 60));
        station->ClickClose();
        Frames(120);
        EXPECT_EQ(data().LongMen()->cnob - before, 15);
        EXPECT_TRUE(lin->cacheItems.empty());
        // What a restart reads back.
        int held = data().LongMen()->cnob;
        GameData::Single() = GameData{};
        GameData::Single().LoadDataUnion("");
        GameData::Single().LoadDataMap("");
        EXPECT_EQ(data().LongMen()->cnob, held);
        EXPECT_EQ(data().FishCount(), 0);
    }
}

// The same when the next fish is chosen while the scales fly: the conversion's save holds them, and
// their landing adds nothing more.
TEST_F(ScrapeTest, DragonScalesInFlightWhenTheNextFishIsChosenAreSavedWithTheMeat) {
    auto* lin = PlaceDragonScales({1001, 1002});
    ASSERT_TRUE(lin);
    int before = data().LongMen()->cnob;
    station->actioned = true;
    lin->GetLin();
    Frames(18);
    station->ClickNext();
    GameData saved;
    std::swap(saved, GameData::Single());
    GameData::Single().LoadDataUnion("");
    GameData::Single().LoadDataMap("");
    EXPECT_EQ(data().LongMen()->cnob - before, 15);
    EXPECT_EQ(data().FishMeatCount(), 1);
    std::swap(saved, GameData::Single());
    Frames(120);  // they land
    EXPECT_EQ(data().LongMen()->cnob - before, 15);
}

}  // namespace
}  // namespace tl
