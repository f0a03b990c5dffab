/*
 * Simulates presses, moves and releases on the screen and checks which object receives the
 * resulting event. UI comes first: drawing order, canvas sorting, groups and masks decide which
 * graphic is hit, and a click climbs from it to a parent that handles it. Where no UI catches the
 * pointer, world colliders get it. ClickRecorder also covers the path from prefab text to method
 * call, which looks up registered type and method names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MethodRegistry.h"
#include "engine/ui/PointerHandlers.h"

namespace tl {

// Records what reaches it; registered so prefab events can call it.
class ClickRecorder : public Component, public PointerDownHandler, public PointerUpHandler {
    TL_COMPONENT_TYPE(ClickRecorder)
public:
    std::vector<std::string> log;
    void Hit() { log.push_back("hit"); }
    void Tab(int i) { log.push_back("tab " + std::to_string(i)); }
    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
};
TL_REGISTER_COMPONENT(ClickRecorder);
TL_REGISTER_METHOD(ClickRecorder, Hit);
TL_REGISTER_METHOD(ClickRecorder, Tab);

namespace {

using test::UITest;

TEST_F(UITest, ClickNeedsDownAndUpOnTheSameButton) {
    Node* a = Box("A", canvas, {-200, 0}, {100, 100});
    Node* b = Box("B", canvas, {200, 0}, {100, 100});
    int aClicks = 0, bClicks = 0;
    a->AddComponent<Button>()->onClick.AddListener([&] { ++aClicks; });
    b->AddComponent<Button>()->onClick.AddListener([&] { ++bClicks; });
    Click(At({-200, 0}));
    EXPECT_EQ(aClicks, 1);
    Frames(1);
    // Pressed on A and released over B, the pointer completes a click on neither button.
    Press(At({-200, 0}));
    MoveTo(At({200, 0}));
    Release(At({200, 0}));
    EXPECT_EQ(aClicks, 1);
    EXPECT_EQ(bClicks, 0);
    Click(At({0, 0}));  // empty space
    EXPECT_EQ(aClicks + bClicks, 1);
}

TEST_F(UITest, TopmostRaycastTargetWinsAndEventsBubbleToParents) {
    Node* back = Box("Back", canvas, {0, 0}, {400, 400});
    int backClicks = 0, frontClicks = 0;
    back->AddComponent<Button>()->onClick.AddListener([&] { ++backClicks; });
    Node* front = Box("Front", canvas, {0, 0}, {100, 100});
    front->AddComponent<Button>()->onClick.AddListener([&] { ++frontClicks; });
    // The icon covers the click point and is hit first. Switching off raycasts on it and on Front
    // later leaves Back as the graphic to hit, although Front still has its button.
    Node* icon = Box("Icon", front, {0, 0}, {50, 50});  // a child graphic with no handler
    Click(At({0, 0}));
    EXPECT_EQ(frontClicks, 1) << "the icon's click bubbles to its button";
    EXPECT_EQ(backClicks, 0);
    icon->GetComponent<Image>()->raycastTarget = false;
    front->GetComponent<Image>()->raycastTarget = false;
    Click(At({0, 0}));
    EXPECT_EQ(backClicks, 1) << "graphics that are not raycast targets let the pointer through";
}

TEST_F(UITest, CanvasGroupsMasksAndInteractable) {
    Node* under = Box("Under", canvas, {0, 0}, {300, 300});
    int under_ = 0, over_ = 0;
    under->AddComponent<Button>()->onClick.AddListener([&] { ++under_; });
    Node* group = Box("Group", canvas, {0, 0}, {300, 300}, false);
    auto* cg = group->AddComponent<CanvasGroup>();
    Node* over = Box("Over", group, {0, 0}, {300, 300});
    auto* overButton = over->AddComponent<Button>();
    overButton->onClick.AddListener([&] { ++over_; });

    // Over lies exactly on Under. With blocksRaycasts off the pointer falls through to Under; with
    // interactable off Over still catches it and neither button is clicked.
    cg->blocksRaycasts = false;
    Click(At({0, 0}));
    EXPECT_EQ(under_, 1);
    cg->blocksRaycasts = true;
    cg->interactable = false;
    Click(At({0, 0}));
    EXPECT_EQ(over_, 0) << "a group that is not interactable disables its buttons";
    EXPECT_EQ(under_, 1) << "...but still blocks";
    cg->interactable = true;
    overButton->SetInteractable(false);
    Click(At({0, 0}));
    EXPECT_EQ(over_, 0);
    overButton->SetInteractable(true);
    Click(At({0, 0}));
    EXPECT_EQ(over_, 1);

    // A masked child outside its mask catches nothing there.
    Node* view = Box("View", canvas, {600, 0}, {100, 100});
    view->AddComponent<Mask>();
    Node* inside = Box("Wide", view, {0, 0}, {400, 100});
    int wide = 0;
    inside->AddComponent<Button>()->onClick.AddListener([&] { ++wide; });
    // View spans 550 to 650 and Wide 400 to 800, so 640 lies in both, while 720 is on Wide but cut
    // off by the mask.
    Click(At({640, 0}));
    EXPECT_EQ(wide, 1);
    Click(At({720, 0}));
    EXPECT_EQ(wide, 1);
}

TEST_F(UITest, NestedCanvasWithOverrideSortingSitsOnTop) {
    Node* popup = Box("Popup", canvas, {0, 0}, {200, 200});
    auto* pc = popup->AddComponent<Canvas>();
    // Both panels fill the same square; by sibling order alone Later would be on top.
    pc->overrideSorting = true;
    pc->sortingOrder = 10;
    int popupClicks = 0, laterClicks = 0;
    popup->AddComponent<Button>()->onClick.AddListener([&] { ++popupClicks; });
    // Drawn later in the parent canvas, but the pop-up's canvas is sorted above it.
    Node* later = Box("Later", canvas, {0, 0}, {200, 200});
    later->AddComponent<Button>()->onClick.AddListener([&] { ++laterClicks; });
    Click(At({0, 0}));
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(laterClicks, 0);
}

TEST_F(UITest, PrefabEventsCallRegisteredMethods) {
    PrefabErrors errors;
    // The part between @ and the colon names a node. Left empty it means the prefab's root, where
    // the recorder sits, while the button is on the child. The calls run in the order listed, the
    // second with 2 as its argument.
    auto tree = LoadPrefabTree(R"({"name": "Root", "rect": {"sizeDelta": [1920, 1080]},
        "components": [{"type": "ClickRecorder"}],
        "children": [{"name": "Buy", "rect": {"sizeDelta": [200, 80]},
            "components": [{"type": "Image"},
                           {"type": "Button", "onClick": ["@:ClickRecorder.Hit",
                                                          {"call": "@:ClickRecorder.Tab", "arg": 2}]}]}]})",
                               "shop.json", errors);
    // The message is built only when the assertion fails, so errors[0] is not touched while the
    // list is empty.
    ASSERT_TRUE(errors.empty()) << errors[0];
    // Ownership of the tree moves to the canvas, leaving root as a plain pointer into it. Awaken
    // comes after attaching, so the components wake in their final place.
    Node* root = canvas->AttachChild(std::move(tree));
    World::Awaken(root);
    Click(At({0, 0}));
    auto* rec = root->GetComponent<ClickRecorder>();
    EXPECT_EQ(rec->log, (std::vector<std::string>{"hit", "tab 2"}));

    // A copy calls its own recorder.
    Node* copy = Instantiate(root, canvas);
    // Hiding the original leaves the copy alone under the pointer. References still bound to the
    // original would add to rec, whose log has to stay at two entries.
    root->SetActive(false);
    Click(At({0, 0}));
    EXPECT_EQ(copy->GetComponent<ClickRecorder>()->log, (std::vector<std::string>{"hit", "tab 2"}));
    EXPECT_EQ(rec->log.size(), 2u);

    // An unregistered method, a missing @ prefix and an unknown node name: each must give exactly
    // one error. Clearing the list first makes the count belong to one case.
    for (const char* bad :
         {R"("@:ClickRecorder.Missing")", R"("ClickRecorder.Hit")", R"("@Nowhere:ClickRecorder.Hit")"}) {
        errors.clear();
        LoadPrefabTree(
            std::string(
                R"({"name": "R", "components": [{"type": "ClickRecorder"}, {"type": "Button", "onClick": )") +
                bad + "}]}",
            "bad.json", errors);
        EXPECT_EQ(errors.size(), 1u) << bad;
    }
}

TEST_F(UITest, DownAndUpGoToTheHandlerThatWasPressed) {
    Node* a = Box("A", canvas, {-200, 0}, {100, 100});
    auto* rec = a->AddComponent<ClickRecorder>();
    Frames(1);
    // The press binds the handler: the up goes to A although the pointer has left it for empty
    // space.
    Press(At({-200, 0}));
    MoveTo(At({300, 300}));
    Release(At({300, 300}));
    EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "up"}));
}

// World objects under the pointer get the events the UI does not take.
class WorldClick : public Component, public PointerClickHandler {
    TL_COMPONENT_TYPE(WorldClick)
public:
    int clicks = 0;
    // Adds 100 when the event is marked as over UI, so a wrong flag shows up in the total.
    void OnPointerClick(PointerEventData& e) override { clicks += e.overUI ? 100 : 1; }
};

TEST_F(UITest, PointerReachesWorldCollidersWhereNoUICatchesIt) {
    Node* cam = Node::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 5.4f;  // 100 pixels per world unit
    Node* fish = Node::Create("Fish");
    fish->SetPosition({3, 0, 0});
    fish->AddComponent<BoxCollider2D>()->size = {1, 1};
    auto* wc = fish->AddComponent<WorldClick>();
    Click({960 + 300, 540});
    EXPECT_EQ(wc->clicks, 1);
    // A panel over the fish takes the click instead.
    Box("Panel", canvas, {300, 0}, {200, 200});
    // The panel has no click handler of its own, yet its graphic is enough to keep the pointer
    // from the fish.
    Click({960 + 300, 540});
    EXPECT_EQ(wc->clicks, 1);
}

}  // namespace
}  // namespace tl
