#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "scrape/ScrapeItem.h"
#include "scrape/ScrapeView.h"
#include "scrape/ScrapeWord.h"
#include "screens/MainView.h"
#include "support/GameFixture.h"
#include "support/LayoutChecks.h"

namespace tl {
namespace {

// The real game at 4:3, 16:9 and 21:9 with the station open on a tall fish (the butterflyfish) and a
// long one (the swordfish): the station's controls stay on the screen and apart, and the fish lies
// between the top bar and the list. Pictures are left as layout_scrape_*.png.
class StationLayoutTest : public test::GameTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AssetStore::SetRoot(test::GameAssets());
        ConfigInit::textSource = nullptr;
        LocalInit::textSource = nullptr;
        ASSERT_TRUE(SceneManager::LoadBuildListFromAssets());
        ASSERT_TRUE(Graphics::OpenHeadless(GetParam()));
        // Only the pictures this test saves are drawn; layout runs every frame all the same.
        Graphics::SetDrawOnDemand(true);
    }
    void TearDown() override {
        GameTest::TearDown();
        Graphics::SetDrawOnDemand(false);
        Graphics::Close();
    }
};

TEST_P(StationLayoutTest, ControlsAndTheFishStayOnScreenAndApart) {
    const int width = GetParam();
    ASSERT_TRUE(SceneManager::LoadSceneNow("Start"));
    ASSERT_TRUE(FramesUntil([] { return SceneManager::ActiveScene().name == "VavivudAzori"; }));
    Frames(30);
    GameData::Single().AddFish(1004, false);
    GameData::Single().AddFish(1010, false);
    ASSERT_TRUE(ScrapeView::Instance);
    ScrapeView& station = *ScrapeView::Instance;
    // Through the main screen's scrape action, which hides the main screen.
    MainView::Instance->actionIndex = MainView::Scrape;
    MainView::Instance->ClickGoFishing();
    Frames(60);
    ASSERT_TRUE(station.content->activeSelf());
    station.nextBtn->SetActive(true);  // shown once the fish is worked
    const std::string p = "ScrapeView/Content/";
    std::vector<std::string> controls = {"Top", "Close", "Zoom", "List", "Next"};
    std::vector<glm::vec4> rects = test::ExpectOnScreenAndApart(controls, width, p);
    const glm::vec4 top = rects[0], list = rects[3];
    for (int fish : {1004, 1010}) {
        if (fish == 1010) {
            station.ClickNext();
            Frames(60);
        }
        ASSERT_TRUE(station.nowFishObj);
        // The fish picture's corners on the screen.
        auto* body = station.nowFishObj->node()->FindDeep("Body")->GetComponent<SpriteRenderer>();
        Camera* camera = station.scrapeWord->scrapeCamera.get();
        glm::vec2 half = body->sprite->size() * 0.5f;
        glm::vec3 lo = camera->WorldToScreenPoint(body->node()->TransformPoint({-half.x, -half.y, 0}));
        glm::vec3 hi = camera->WorldToScreenPoint(body->node()->TransformPoint({half.x, half.y, 0}));
        EXPECT_GE(lo.x, 0) << fish << " at width " << width;
        EXPECT_LE(hi.x, width) << fish << " at width " << width;
        EXPECT_GE(lo.y, list.y + list.w - 40) << fish << " lies on the list at width " << width;
        EXPECT_LE(hi.y, top.y + 40) << fish << " lies under the top bar at width " << width;
        EXPECT_TRUE(Graphics::SaveScreenshot("layout_scrape_" + std::to_string(fish) + "_" +
                                             std::to_string(width) + ".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, StationLayoutTest, ::testing::Values(1440, 1920, 2520));

}  // namespace
}  // namespace tl
