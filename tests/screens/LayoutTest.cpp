#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "frame/ViewBase.h"
#include "screens/MainView.h"
#include "support/GameFixture.h"
#include "support/LayoutChecks.h"

namespace tl {
namespace {

// The real start-up into the dock at 4:3, 16:9 and 21:9: the main screen's controls stay on the
// screen and apart from each other, whatever the width. Pictures of each are left as layout_*.png.
class LayoutTest : public test::GameTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The debug buttons are part of the layout under test; release builds hide them by default.
        savedDebugUi = MainView::debugUi;
        MainView::debugUi = true;
        AssetStore::SetRoot(test::GameAssets());
        ConfigInit::textSource = nullptr;
        LocalInit::textSource = nullptr;
        ASSERT_TRUE(SceneManager::LoadBuildListFromAssets());
        ASSERT_TRUE(Graphics::OpenHeadless(GetParam()));
    }
    void TearDown() override {
        GameTest::TearDown();
        Graphics::Close();
        MainView::debugUi = savedDebugUi;
    }
    bool savedDebugUi = false;
};

TEST_P(LayoutTest, MainScreenControlsStayOnScreenAndApart) {
    const int width = GetParam();
    ASSERT_TRUE(SceneManager::LoadSceneNow("Start"));
    ASSERT_TRUE(FramesUntil([] { return SceneManager::ActiveScene().name == "VavivudAzori"; }));
    Frames(60);
    const std::string p = "MainView/Content/MainPanel/";
    std::vector<std::string> controls = {"DepthBadge",
                                         "Counters/Coins",
                                         "Counters/Bait",
                                         "Counters/Fish",
                                         "Counters/Meat",
                                         "RightMenu/Shop",
                                         "RightMenu/Skin",
                                         "RightMenu/Map",
                                         "RightMenu/Album",
                                         "RightMenu/Settings",
                                         "LeftMenu/Bag",
                                         "LeftMenu/BaitBtn",
                                         "LeftMenu/DoubleBag",
                                         "LeftMenu/NextCustomer",
                                         "WalkLeft",
                                         "WalkRight",
                                         "Action",
                                         "Debug/AddFish",
                                         "Debug/ClearFish",
                                         "Debug/ClearMeat"};
    for (auto& c : controls) c = p + c;
    // The festival entry of the first area's panel (shown while the festival runs) joins them.
    controls.push_back("Scene_0/AreaPanel/DuanWu");
    std::vector<glm::vec4> rects = test::ExpectOnScreenAndApart(controls, width);
    // The boat the hook drops from stays clear of the left menu.
    float menuRight = 0;
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i].find("LeftMenu/") != std::string::npos)
            menuRight = std::max(menuRight, rects[i].x + rects[i].z);
    Node* boat = Node::FindInScenes("Dock/Boat");
    ASSERT_NE(boat, nullptr);
    auto* hull = boat->GetComponentInChildren<SpriteRenderer>();
    ASSERT_NE(hull, nullptr);
    glm::vec4 b = hull->bounds();
    float boatLeft = Camera::main()->WorldToScreenPoint({b.x, (b.y + b.w) / 2, 0}).x;
    EXPECT_GE(boatLeft, menuRight) << "the boat is under the left menu at width " << width;
    EXPECT_TRUE(Graphics::SaveScreenshot("layout_" + std::to_string(width) + ".png"));
}

// The pop-ups at the same widths: each panel, and every button in it, lies wholly on the screen (a close
// button cut off at 4:3 leaves only Esc). Pictures are left as layout_<screen>_<width>.png.
TEST_P(LayoutTest, PopupsFitTheScreen) {
    const int width = GetParam();
    ASSERT_TRUE(SceneManager::LoadSceneNow("Start"));
    ASSERT_TRUE(FramesUntil([] { return SceneManager::ActiveScene().name == "VavivudAzori"; }));
    Frames(60);
    auto onScreen = [&](const glm::vec4& r) {
        return r.x >= -0.5f && r.y >= -0.5f && r.x + r.z <= width + 0.5f && r.y + r.w <= 1080.5f;
    };
    for (const char* name : {"ShopView", "SkinView", "InventoryView", "MapView", "AlbumView", "SettingView",
                             "BaitView", "ResultView", "CoinRewardView"}) {
        ViewBase* view = ViewBase::Find(name);
        ASSERT_NE(view, nullptr) << name;
        view->ShowWithoutAnim();
        Frames(3);
        Node* panel = view->content->Find("Panel");
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_TRUE(onScreen(panel->GetComponent<RectTransform>()->ScreenRect()))
            << name << " at width " << width;
        std::vector<Node*> open{panel};
        while (!open.empty()) {
            Node* n = open.back();
            open.pop_back();
            // A scroll list's entries may lie beyond its edge: that is what scrolling is for.
            if (!n->activeInHierarchy() || n->GetComponent<ScrollRect>()) continue;
            if (n->GetComponent<Button>()) {
                EXPECT_TRUE(onScreen(n->GetComponent<RectTransform>()->ScreenRect()))
                    << name << ": " << n->name << " at width " << width;
            }
            for (size_t i = 0; i < n->childCount(); ++i) open.push_back(n->GetChild(i));
        }
        EXPECT_TRUE(
            Graphics::SaveScreenshot("layout_" + std::string(name) + "_" + std::to_string(width) + ".png"));
        view->HideWithoutAnim();
    }
}

// The scraping station's Next button (shown once a scale is off) and the swipe hint beside it stay apart
// at every width: at 4:3 the hint once ran under the button.
TEST_P(LayoutTest, ScrapeNextButtonClearsTheSwipeHint) {
    const int width = GetParam();
    ASSERT_TRUE(SceneManager::LoadSceneNow("Start"));
    ASSERT_TRUE(FramesUntil([] { return SceneManager::ActiveScene().name == "VavivudAzori"; }));
    Frames(60);
    ViewBase* view = ViewBase::Find("ScrapeView");
    ASSERT_NE(view, nullptr);
    view->ViewBase::ShowWithoutAnim();
    Node* next = view->content->Find("Next");
    Node* tip = view->content->Find("Tip");
    ASSERT_TRUE(next && tip);
    next->SetActive(true);
    tip->SetActive(true);
    Frames(2);
    glm::vec4 a = next->GetComponent<RectTransform>()->ScreenRect();
    glm::vec4 b = tip->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_TRUE(test::Apart(a, b)) << "the Next button overlaps the swipe hint at width " << width;
    EXPECT_LE(a.x + a.z, width + 0.5f);
    view->HideWithoutAnim();
}

INSTANTIATE_TEST_SUITE_P(Widths, LayoutTest, ::testing::Values(1440, 1920, 2520));

}  // namespace
}  // namespace tl
