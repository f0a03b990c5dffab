/*
 * Builds small UI trees, runs CanvasSystem::Update() and compares the resulting rectangles with
 * numbers worked out by hand. Anchors, pivot, position and size delta give a rectangle from its
 * parent; layout groups place their children, and the size fitter sets the height of its own node.
 * Tests change the tree, update and then measure, since layout is worked out in that pass. The
 * canvas is 1920 by 1080 with its centre at (960, 540) and y upwards, except where a test changes
 * the screen size.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/core/Prefab.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace tl {
namespace {

using test::UITest;

TEST_F(UITest, RectanglesFollowAnchorsPivotAndSize) {
    // Centred on the screen it spans x 760 to 1160 and y 440 to 640. The second case hangs from
    // the top-left corner (760, 640): its own top-left goes to (770, 630), and 50 lower its bottom
    // edge is 580.
    Node* parent = Box("Parent", canvas, {0, 0}, {400, 200});
    struct Case {
        glm::vec2 amin, amax, pivot, pos, size;
        glm::vec4 screen;  // x, y, w, h
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {910, 515, 100, 50}},
        {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}, {770, 580, 100, 50}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {770, 460, 380, 160}},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {760, 445, 400, 30}},
        {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {60, 60}, {1100, 510, 60, 60}},
    };
    // On a stretched axis the size delta is added to the distance between the anchors, as in 400 -
    // 20 = 380; on a point anchor it is the size itself.
    for (auto& c : cases) {
        Node* n = Node::Create("Child", parent);
        auto* rt = n->AddComponent<RectTransform>();
        rt->SetAnchors(c.amin, c.amax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.size);
        rt->SetAnchoredPosition(c.pos);
        CanvasSystem::Update();
        glm::vec4 r = rt->ScreenRect();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(r[i], c.screen[i], 1e-3) << "component " << i;
        EXPECT_EQ(rt->anchoredPosition(), c.pos);
    }
}

TEST_F(UITest, AnchoredPositionSurvivesParentResizeAndNodeMoves) {
    Node* parent = Box("Parent", canvas, {0, 0}, {400, 200});
    Node* child = Node::Create("Child", parent);
    auto* rt = child->AddComponent<RectTransform>();
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetAnchoredPosition({-10, -10});
    CanvasSystem::Update();
    // The parent's right edge is 200 from its centre, less 10 is 190. At a width of 600 this
    // becomes 300 - 10 = 290, while the anchored offset stays as set.
    EXPECT_FLOAT_EQ(child->localPosition().x, 190);
    parent->GetComponent<RectTransform>()->SetSizeDelta({600, 200});
    CanvasSystem::Update();
    EXPECT_FLOAT_EQ(child->localPosition().x, 290);
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(-10, -10));
    // A node tween moves the same thing the anchored position names.
    child->SetLocalPosition({250, 90, 0});
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(-50, -10));
    rt->SetSize({30, 40});
    EXPECT_EQ(rt->size(), glm::vec2(30, 40));
}

// Regression: a child placed before its parent had a rectangle kept its stale anchor point.
TEST_F(UITest, ChildFollowsAParentRectangleAddedLater) {
    Node* parent = Node::Create("Late", canvas);
    Node* child = Node::Create("Child", parent);
    auto* rt = child->AddComponent<RectTransform>();
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetAnchoredPosition({-10, -10});
    // This pass places the child with no parent rectangle to go by. The next one has to work from
    // the new corner at (200, 100), giving (190, 90).
    CanvasSystem::Update();
    parent->AddComponent<RectTransform>()->SetSizeDelta({400, 200});
    CanvasSystem::Update();
    EXPECT_EQ(child->localPosition(), glm::vec3(190, 90, 0));
}

TEST_F(UITest, ScreenPointToLocalPointHandlesRotationAndScale) {
    Node* n = Box("Rotated", canvas, {100, 0}, {200, 100});
    n->SetLocalEulerAngles({0, 0, 90});
    n->SetLocalScale(2);
    CanvasSystem::Update();
    glm::vec2 local;
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(n->GetComponent<RectTransform>(),
                                                                  At({100, 40}), nullptr, local));
    // The point is 40 above the centre. Undoing the 90 degree turn makes that (40, 0), and undoing
    // the scale of 2 makes it (20, 0).
    EXPECT_NEAR(local.x, 20, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    // Turned and doubled, the box reaches 200 up and down but 100 sideways, so 190 above is inside
    // and 200 to the right is not.
    EXPECT_TRUE(n->GetComponent<RectTransform>()->ContainsScreenPoint(At({100, 190})));
    EXPECT_FALSE(n->GetComponent<RectTransform>()->ContainsScreenPoint(At({300, 0})));
}

TEST_F(UITest, CanvasScalerMatchesHeight) {
    Screen::SetLogicalSize(2560, 1440);
    CanvasSystem::Update();
    auto* c = canvas->GetComponent<Canvas>();
    // The height alone decides: 1440 / 1080 = 1.333, which leaves the canvas 1080 units high.
    // Matching the width would give 1.25 on the 2400 wide phone instead of 1.
    EXPECT_NEAR(c->scaleFactor(), 1440.f / 1080, 1e-4);
    EXPECT_NEAR(canvas->GetComponent<RectTransform>()->size().y, 1080, 1e-2);
    Screen::SetLogicalSize(2400, 1080);  // a wide phone: more canvas width, same height
    CanvasSystem::Update();
    EXPECT_NEAR(c->scaleFactor(), 1, 1e-5);
    EXPECT_NEAR(canvas->GetComponent<RectTransform>()->size().x, 2400, 1e-2);
}

TEST_F(UITest, VerticalAndHorizontalGroupsPlaceChildren) {
    Node* col = Box("Column", canvas, {0, 0}, {300, 500});
    auto* v = col->AddComponent<VerticalLayoutGroup>();
    v->padding = {10, 10, 20, 0};
    v->spacing = 5;
    for (int i = 0; i < 3; ++i) Box("Item", col, {0, 0}, {100, 40 + 10 * i});
    CanvasSystem::Update();
    // Heights are 40, 50 and 60: the first starts at the top padding of 20, the second at 20 + 40
    // + 5 = 65, the third at 65 + 50 + 5 = 120.
    float tops[] = {20, 65, 120};  // below the column's top edge
    for (int i = 0; i < 3; ++i) {
        auto* rt = col->GetChild(i)->GetComponent<RectTransform>();
        glm::vec4 r = rt->ScreenRect();
        EXPECT_NEAR(790 - (r.y + r.w), tops[i], 1e-3) << i;
        EXPECT_NEAR(r.x, 820, 1e-3) << "left padding";
    }

    Node* row = Box("Row", canvas, {0, -300}, {420, 60});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->controlChildWidth = h->childForceExpandWidth = true;
    h->controlChildHeight = h->childForceExpandHeight = true;
    h->spacing = 10;
    h->padding = {10, 10, 5, 5};
    for (int i = 0; i < 4; ++i) Box("Cell", row, {0, 0}, {10, 10});
    CanvasSystem::Update();
    for (int i = 0; i < 4; ++i) {
        glm::vec4 r = row->GetChild(i)->GetComponent<RectTransform>()->ScreenRect();
        // 420 less 20 of padding and three gaps of 10 leaves 370, a quarter of which is 92.5. Each
        // cell starts one width and one gap, 102.5, after the one before.
        EXPECT_NEAR(r.z, 92.5f, 1e-3);
        EXPECT_NEAR(r.w, 50, 1e-3);
        EXPECT_NEAR(r.x, 750 + 10 + i * 102.5f, 1e-3);
    }
}

TEST_F(UITest, GridWithFixedColumnsAndAFittedScrollContent) {
    Node* content = Box("Content", canvas, {0, 0}, {600, 0}, false);
    auto* rt = content->GetComponent<RectTransform>();
    // With the pivot on the top edge, growing in height leaves the top at screen y 540, where the
    // row check measures from.
    rt->SetPivot({0.5f, 1});
    auto* g = content->AddComponent<GridLayoutGroup>();
    g->cellSize = {180, 100};
    g->spacing = {10, 20};
    g->constraint = 1;
    g->constraintCount = 3;
    g->padding = {0, 0, 10, 10};
    g->childAlignment = TextAnchor::UpperCenter;
    auto* fit = content->AddComponent<ContentSizeFitter>();
    fit->verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 7; ++i) Box("Cell", content, {0, 0}, {1, 1});
    // The fitter takes its height from the grid and the cells are placed inside that height, so a
    // second pass runs before anything is measured.
    CanvasSystem::Update();
    CanvasSystem::Update();
    EXPECT_NEAR(rt->size().y, 10 + 3 * 100 + 2 * 20 + 10, 1e-3);
    glm::vec4 c4 = content->GetChild(4)->GetComponent<RectTransform>()->ScreenRect();
    // Row 1, column 1; the 560-wide block is centred in 600.
    EXPECT_NEAR(c4.x, 660 + 20 + 190, 1e-3);
    EXPECT_NEAR(540 - (c4.y + c4.w), 10 + 120, 1e-3);
}

TEST_F(UITest, UnchangedLayoutIsNotArrangedAgain) {
    Node* col = Box("Column", canvas, {0, 0}, {300, 500});
    auto* v = col->AddComponent<VerticalLayoutGroup>();
    for (int i = 0; i < 5; ++i) Box("Item", col, {0, 0}, {100, 40});
    CanvasSystem::Update();
    // The counter makes skipped work visible: ten idle passes add nothing, while hiding a child
    // and adding one later cost one arrangement each.
    uint64_t arranged = v->arrangeCount();
    for (int i = 0; i < 10; ++i) CanvasSystem::Update();
    EXPECT_EQ(v->arrangeCount(), arranged);
    col->GetChild(2)->SetActive(false);
    CanvasSystem::Update();
    EXPECT_EQ(v->arrangeCount(), arranged + 1);
    glm::vec4 third = col->GetChild(3)->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(790 - (third.y + third.w), 80, 1e-3) << "closes the gap";
    Box("Late", col, {0, 0}, {100, 40});
    CanvasSystem::Update();
    EXPECT_EQ(v->arrangeCount(), arranged + 2);
}

TEST_F(UITest, PrefabRectKeysAndPresets) {
    PrefabErrors errors;
    auto tree = LoadPrefabTree(R"({"name": "Panel", "rect": {"anchors": "top-right", "pivot": [1, 1],
        "anchoredPosition": [-20, -30], "sizeDelta": [200, 100]},
        "components": [{"type": "Image", "color": "#336699", "imageType": "Sliced"},
                       {"type": "VerticalLayoutGroup", "childAlignment": "MiddleCenter", "spacing": 4}]})",
                               "panel.json", errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    Node* panel = canvas->AttachChild(std::move(tree));
    World::Awaken(panel);
    CanvasSystem::Update();
    glm::vec4 r = panel->GetComponent<RectTransform>()->ScreenRect();
    // Offset and size are both taken off the canvas corner, since the preset anchors and the pivot
    // are top right.
    EXPECT_NEAR(r.x, 1920 - 20 - 200, 1e-3);
    EXPECT_NEAR(r.y, 1080 - 30 - 100, 1e-3);
    EXPECT_EQ(panel->GetComponent<Image>()->imageType, ImageType::Sliced);
    EXPECT_EQ(panel->GetComponent<VerticalLayoutGroup>()->childAlignment, TextAnchor::MiddleCenter);

    LoadPrefabTree(R"({"name": "Bad", "components": [{"type": "Image", "imageType": "Tiled"}]})", "bad.json",
                   errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Simple, Sliced, Filled"), std::string::npos) << errors[0];
}

TEST_F(UITest, LabelPreferredSizeAndBestFit) {
    Node* n = Box("Text", canvas, {0, 0}, {200, 40}, false);
    auto* l = n->AddComponent<Label>();
    l->text = "A fairly long line of text";
    l->fontSize = 40;
    l->wrap = false;
    glm::vec2 p = l->PreferredSize();
    // Without wrapping the preferred width is that of a single line, which overflows the 200 wide
    // box at size 40. Best fit therefore has to shrink it, but not below 8.
    EXPECT_GT(p.x, 200);
    EXPECT_GT(p.y, 30);
    l->bestFit = true;
    l->minSize = 8;
    EXPECT_LT(l->BestFitSize(n->GetComponent<RectTransform>()->rect()), 40);
    EXPECT_LT(l->shownFontSize(), 40);
    EXPECT_GE(l->shownFontSize(), 8);
    l->SetText("<color=#FF0000>红</color>鱼");
    EXPECT_EQ(l->plainText(), "红鱼");
}

}  // namespace
}  // namespace tl
