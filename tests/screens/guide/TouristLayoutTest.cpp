#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "data/GameData.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "frame/ViewBase.h"
#include "localization/LocalInit.h"
#include "screens/MainView.h"
#include "screens/ShopContent.h"
#include "screens/ShopView.h"
#include "screens/TouristView.h"
#include "support/GameFixture.h"
#include "support/LayoutChecks.h"

namespace tl {
namespace {

// Every step of the guide over the real start-up at 4:3, 16:9 and 21:9, in both languages: the hand
// points into the step's control, a step that waits for its control has its button exactly over it,
// and the hint box stays on the screen and off the control. Pictures of each step at 4:3 and 16:9 are
// left as guide_layout_WIDTH_LANGUAGE_STEP.png.
class TouristLayoutTest : public test::GameTest,
                          public ::testing::WithParamInterface<std::tuple<int, const char*>> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AssetStore::SetRoot(test::GameAssets());
        ConfigInit::textSource = nullptr;
        LocalInit::textSource = nullptr;
        LocalInit::commandLineLanguage = std::get<1>(GetParam());
        ASSERT_TRUE(SceneManager::LoadBuildListFromAssets());
        ASSERT_TRUE(Graphics::OpenHeadless(std::get<0>(GetParam())));
        // Only the pictures this test saves are drawn; layout runs every frame all the same.
        Graphics::SetDrawOnDemand(true);
    }
    void TearDown() override {
        GameTest::TearDown();
        Graphics::SetDrawOnDemand(false);
        Graphics::Close();
        LocalInit::commandLineLanguage.clear();
    }
    static glm::vec4 Screen(Node* n) {
        auto* rt = n ? n->GetComponent<RectTransform>() : nullptr;
        return rt ? rt->ScreenRect() : glm::vec4(0);
    }
    static bool Inside(glm::vec2 p, glm::vec4 r, float slack = 0) {
        return p.x >= r.x - slack && p.x <= r.x + r.z + slack && p.y >= r.y - slack &&
               p.y <= r.y + r.w + slack;
    }

    void Check(TouristView* guide, int step) {
        const int width = std::get<0>(GetParam());
        const std::string where = "step " + std::to_string(step) + " at width " + std::to_string(width);
        guide->ShowStep(step);
        Frames(3);
        ASSERT_EQ(guide->current(), step) << where;
        Node* target = step == 9 && ShopView::Instance ? ShopView::Instance->shopContent->upgradeButton.get()
                                                       : Node::FindInScenes(guide->targets[step]);
        ASSERT_NE(target, nullptr) << where;
        glm::vec4 t = Screen(target);
        glm::vec4 screen(0, 0, width, 1080);
        bool wholeScreen = t.z >= width * 0.9f;
        glm::vec2 tip(guide->hand->node()->position());
        EXPECT_TRUE(Inside(tip, t)) << "the hand misses the control, " << where;
        glm::vec4 d = Screen(guide->desc->node());
        EXPECT_TRUE(Inside({d.x, d.y}, screen, 0.5f) && Inside({d.x + d.z, d.y + d.w}, screen, 0.5f))
            << "the hint box leaves the screen, " << where;
        if (!wholeScreen) {
            EXPECT_TRUE(test::Apart(d, t)) << "the hint box covers the control, " << where;
        }
        // It covered the scraping station's own tip and the dock's "Feed" sign; the hand was cut off
        // by the bottom edge over the steering arrow.
        if (Node* tip = Node::FindInScenes("ScrapeView/Content/Tip")) {
            EXPECT_TRUE(test::Apart(d, Screen(tip))) << "the hint box covers the scraping tip, " << where;
        }
        if (Node* feed = Node::FindInScenes("Dock/colliderFeed/Sign/FeedLabel"); feed && Camera::main()) {
            EXPECT_FALSE(Inside(glm::vec2(Camera::main()->WorldToScreenPoint(feed->position())), d))
                << "the hint box covers the Feed sign, " << where;
        }
        glm::vec4 handBox = Screen(guide->handAnim->node());
        EXPECT_TRUE(Inside({handBox.x, handBox.y}, screen, 1) &&
                    Inside({handBox.x + handBox.z, handBox.y + handBox.w}, screen, 1))
            << "the hand leaves the screen, " << where;
        if (!guide->tapAnywhere[step]) {
            glm::vec4 b = Screen(guide->steps[step]->Find("Button"));
            EXPECT_NEAR(b.x, t.x, 1) << where;
            EXPECT_NEAR(b.y, t.y, 1) << where;
            EXPECT_NEAR(b.z, t.z, 1) << where;
            EXPECT_NEAR(b.w, t.w, 1) << where;
        }
        if (width <= 1920) {
            EXPECT_TRUE(Graphics::SaveScreenshot("guide_layout_" + std::to_string(width) + "_" +
                                                 std::get<1>(GetParam()) + "_" + std::to_string(step) +
                                                 ".png"));
        }
    }
};

TEST_P(TouristLayoutTest, EveryStepPointsAtItsControl) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("Start"));
    ASSERT_TRUE(FramesUntil([] { return SceneManager::ActiveScene().name == "VavivudAzori"; }));
    // A new player: the guide opens by itself with step 0.
    ASSERT_TRUE(FramesUntil([] { return TouristView::Instance && TouristView::Instance->current() == 0; }));
    auto* guide = TouristView::Instance.get();
    for (int step : {0, 3, 6, 7, 8}) Check(guide, step);
    MainView::Instance->GoFishing(true);
    for (int step : {1, 2}) Check(guide, step);
    MainView::Instance->GoFishing(false);
    ShopView::Instance->Show();
    Frames(30);
    for (int step : {9, 10}) Check(guide, step);
    ShopView::Instance->Hide();
    Frames(30);
    GameData::Single().AddFish(1001, false);
    ASSERT_TRUE(ViewBase::ShowScreen("ScrapeView"));
    MainView::Instance->Hide();
    Frames(60);
    for (int step : {4, 5}) Check(guide, step);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TouristLayoutTest,
                         ::testing::Combine(::testing::Values(1440, 1920, 2520),
                                            ::testing::Values("English", "ChineseSimplified")),
                         [](const auto& info) {
                             return std::to_string(std::get<0>(info.param)) + "_" + std::get<1>(info.param);
                         });

}  // namespace
}  // namespace tl
