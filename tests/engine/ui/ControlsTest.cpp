/*
 * Exercises the UI controls by simulated pointer, text and key input, then checks their values,
 * events and visible state. Tests build small trees of boxes under the fixture's canvas, aim at
 * them in canvas coordinates with the origin in the middle, and collect events through listeners
 * that write to locals or fixture members. Layout and some reactions need a frame to pass, so the
 * order of input, frames and checks matters. Silent setters are checked by comparing the event
 * count before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace tl {
namespace {

using test::UITest;

TEST_F(UITest, SliderFollowsThePointerAndSetsWithoutNotify) {
    Node* s = Box("Slider", canvas, {0, 0}, {400, 40});
    Node* fillArea = Box("Fill Area", s, {0, 0}, {400, 40}, false);
    // Stretched anchors with a zero size delta make the fill area exactly as large as the slider,
    // so the fill's width can be read as value times 400.
    fillArea->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    fillArea->GetComponent<RectTransform>()->SetSizeDelta({0, 0});
    Node* fill = Box("Fill", fillArea, {0, 0}, {0, 0});
    auto* slider = s->AddComponent<Slider>();
    slider->fillRect = fill->GetComponent<RectTransform>();
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The slider spans -200 to 200, so a click at 100 is 300 of 400 along, or 0.75.
    Click(At({100, 0}));
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4);
    // Brings the rectangles up to date without running a frame, so that the new fill width can be
    // read: 0.75 × 400 = 300.
    CanvasSystem::Update();
    EXPECT_NEAR(fill->GetComponent<RectTransform>()->size().x, 300, 1e-3);
    // The drag ends 100 units beyond the left edge at -200.
    Drag(At({100, 0}), At({-300, 0}));
    EXPECT_FLOAT_EQ(slider->value(), 0) << "clamped at the start";
    size_t events = seen.size();
    slider->SetValueWithoutNotify(0.4f);
    EXPECT_EQ(seen.size(), events);
    slider->wholeNumbers = true;
    slider->maxValue = 10;
    // With whole numbers on, 3.6 is rounded to 4 before it is stored, and the listener receives
    // the rounded value.
    slider->SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider->value(), 4);
    EXPECT_FLOAT_EQ(seen.back(), 4);
}

TEST_F(UITest, ToggleFlipsAndShowsItsMark) {
    Node* t = Box("Toggle", canvas, {0, 0}, {60, 60});
    Node* mark = Box("Check", t, {0, 0}, {40, 40});
    auto* toggle = t->AddComponent<Toggle>();
    toggle->graphic = mark->GetComponent<Image>();
    toggle->SetIsOnWithoutNotify(false);
    bool last = true;
    toggle->onValueChanged.AddListener([&](bool on) { last = on; });
    Frames(1);
    // The mark is hidden by switching its node off, which is why the node's active flag is
    // checked.
    EXPECT_FALSE(mark->activeSelf());
    Click(At({0, 0}));
    EXPECT_TRUE(toggle->isOn);
    EXPECT_TRUE(last);
    EXPECT_TRUE(mark->activeSelf());
}

// Every tap shows and sounds: a held button shrinks and tints, lets go back to its own scale (or to the
// scale a tween gave it meanwhile), and its answer runs inside the game's tap hook with its sound name.
TEST_F(UITest, ButtonsShowThePressAndPassTheirSoundToTheTapHook) {
    Node* b = Box("Button", canvas, {0, 0}, {200, 80});
    auto* button = b->AddComponent<Button>();
    button->clickSound = "Coin";
    std::vector<std::string> log;
    button->onClick.AddListener([&] { log.push_back("click"); });
    // The hook receives the click as a function and decides when to run it. This one runs it
    // before logging the sound, which gives the order checked below.
    Selectable::tapHook = [&](const std::string& sound, const std::function<void()>& answer) {
        answer();
        log.push_back("sound " + sound);
    };
    Frames(1);
    auto* image = b->GetComponent<Image>();
    Press(At({0, 0}));
    // Scale and tint react to the press itself, with no frame in between.
    EXPECT_LT(b->localScale().x, 1.f);
    EXPECT_EQ(image->tint, button->pressedColor);
    Release(At({0, 0}));
    EXPECT_EQ(b->localScale(), glm::vec3(1));
    EXPECT_EQ(log, (std::vector<std::string>{"click", "sound Coin"}));

    Press(At({0, 0}));
    b->SetLocalScale(glm::vec3(0));  // a tween hides the button while it is held
    Release(At({0, 0}));
    // Going back to the scale from before the press would make the hidden button reappear, so a
    // scale changed during the hold has to survive the release.
    EXPECT_EQ(b->localScale(), glm::vec3(0));
    // The hook is static and its lambda refers to this test's log, so it must be cleared before
    // the log goes out of scope.
    Selectable::tapHook = nullptr;
}

// Builds a 300 high masked view over twenty rows of 50, which makes 1000 of content and a scroll
// range of 700. The rows record their index in a member when clicked, so tests can tell which row
// lies under a point.
class ScrollFixture : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        view = Box("Scroll", canvas, {0, 0}, {400, 300});
        view->AddComponent<Mask>();
        content = Box("Content", view, {0, 0}, {400, 0}, false);
        auto* crt = content->GetComponent<RectTransform>();
        // Anchored and pivoted at the top, the content grows downward as rows are added and its
        // anchored y reads directly as the distance scrolled.
        crt->SetAnchors({0, 1}, {1, 1});
        crt->SetPivot({0.5f, 1});
        crt->SetSizeDelta({0, 0});
        crt->SetAnchoredPosition({0, 0});
        auto* vg = content->AddComponent<VerticalLayoutGroup>();
        vg->controlChildWidth = vg->childForceExpandWidth = true;
        // The content starts with no height; the fitter takes it from the layout group's total of
        // the rows.
        content->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
        for (int i = 0; i < 20; ++i) {
            Node* row = Box("Row " + std::to_string(i), content, {0, 0}, {400, 50});
            row->AddComponent<Button>()->onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = crt;
        // Lets the layout settle first, since the scroll range depends on the fitted content
        // height.
        Frames(2);
    }
    // Runs from 0 at the top to 700 at the bottom; values outside that range mean the content is
    // pulled past an end.
    float Y() { return content->GetComponent<RectTransform>()->anchoredPosition().y; }
    Node* view = nullptr;
    Node* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<int> clicked;
};

TEST_F(ScrollFixture, DragScrollsInsteadOfClicking) {
    EXPECT_NEAR(content->GetComponent<RectTransform>()->size().y, 1000, 1e-3);
    // The normalised position counts from the bottom, so 1 is the top of the list.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
    // The view's top edge is at 150, so this point lies 25 below it, in the middle of row 0.
    Click(At({0, 125}));
    EXPECT_EQ(clicked, (std::vector<int>{0}));
    scroll->inertia = false;  // no glide after the release, so positions are exact
    Drag(At({0, -100}), At({0, 100}));
    EXPECT_EQ(clicked.size(), 1u) << "a drag is no click";
    EXPECT_NEAR(Y(), 200, 1) << "content follows the finger";
    Click(At({0, 125}));
    // With 200 scrolled away the same point is 225 into the content, inside row 4, which covers
    // 200 to 250.
    EXPECT_EQ(clicked.back(), 4) << "rows moved up by four";
}

TEST_F(ScrollFixture, OverDragSpringsBackAndFlingGlides) {
    Drag(At({0, 0}), At({0, -200}));
    EXPECT_LT(Y(), 0) << "pulled past the top";
    // Without resistance the content would follow the pointer the full 200.
    EXPECT_GT(Y(), -200) << "with resistance";
    Frames(60);
    EXPECT_NEAR(Y(), 0, 0.5f);

    // A fast flick keeps moving after release, then stops inside the bounds.
    Frames(1);
    Press(At({0, -100}));
    // Four moves of 40 end at 60, the point of release, so the flick's speed comes from the moves
    // alone.
    for (int i = 1; i <= 4; ++i) MoveTo(At({0, -100.f + 40 * i}));
    Release(At({0, 60}));
    float atRelease = Y();
    Frames(10);
    EXPECT_GT(Y(), atRelease + 20);
    Frames(300);
    // The glide may carry the content to the bottom but must not leave it resting past the limit
    // of 700.
    EXPECT_LE(Y(), 700 + 0.5f);
    scroll->ScrollToTop();
    EXPECT_NEAR(Y(), 0, 1e-3);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 700, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
}

TEST_F(UITest, DropdownOpensPicksAndSetsWithoutNotify) {
    Node* d = Box("Language", canvas, {0, 0}, {300, 60});
    Node* caption = Box("Label", d, {0, 0}, {300, 60}, false);
    auto* label = caption->AddComponent<Label>();
    auto* dd = d->AddComponent<Dropdown>();
    dd->captionText = label;
    dd->AddOptions({{"简体中文", nullptr}, {"English", nullptr}, {"日本語", nullptr}});
    std::vector<int> picks;
    dd->onValueChanged.AddListener([&](int v) { picks.push_back(v); });
    // The first option shows in the caption as soon as options are added, before anything is
    // picked.
    EXPECT_EQ(label->text, "简体中文");
    Click(At({0, 0}));
    ASSERT_TRUE(dd->expanded());
    // The open list is a child of the dropdown and its items are numbered from 0, so Item 1 is
    // English.
    Node* item = d->Find("Dropdown List/Item 1");
    ASSERT_NE(item, nullptr);
    // The new items need to be laid out before their screen centre can be used as a click target.
    Frames(2);
    Click(item->GetComponent<RectTransform>()->ScreenCenter());
    Frames(1);
    EXPECT_FALSE(dd->expanded());
    EXPECT_EQ(dd->value(), 1);
    EXPECT_EQ(label->text, "English");
    EXPECT_EQ(picks, (std::vector<int>{1}));
    dd->SetValueWithoutNotify(2);
    EXPECT_EQ(label->text, "日本語");
    EXPECT_EQ(picks.size(), 1u);
    // A click beside the open list closes it without a pick.
    Click(At({0, 0}));
    Frames(1);
    Click(At({700, 400}));
    Frames(1);
    EXPECT_FALSE(dd->expanded());
    EXPECT_EQ(picks.size(), 1u);
}

// The settings' language list opened downward off the bottom of the screen.
TEST_F(UITest, ADropdownNearTheBottomOpensItsListUpward) {
    struct Case {
        float y;
        // The last box covers -490 to -390 on a canvas whose lower edge is at -540. That leaves 50
        // units below it, too few for the list.
        bool upward;
    } cases[] = {{300, false}, {0, false}, {-440, true}};
    for (auto& c : cases) {
        Node* d = Box("Language", canvas, {0, c.y}, {300, 100});
        auto* dd = d->AddComponent<Dropdown>();
        dd->AddOptions({{"简体中文", nullptr}, {"English", nullptr}, {"日本語", nullptr}});
        Frames(1);
        dd->Show();
        Frames(1);
        auto box = d->Find("Dropdown List")->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_GE(box.y, 0) << c.y;
        EXPECT_LE(box.y + box.w, 1080) << c.y;
        // Screen y grows upward and a rectangle's y is its lower edge, so a list that opened
        // upward has its lower edge above the dropdown's.
        EXPECT_EQ(box.y > d->GetComponent<RectTransform>()->ScreenRect().y, c.upward) << c.y;
        dd->Hide();
        Destroy(d);
        Frames(1);
    }
}

TEST_F(UITest, InputFieldTakesUtf8TextAndEditsByCodePoint) {
    Node* f = Box("Name", canvas, {0, 0}, {400, 60});
    Node* text = Box("Text", f, {0, 0}, {380, 60}, false);
    text->AddComponent<Label>();
    auto* field = f->AddComponent<InputField>();
    // The limit counts code points, not bytes: the four characters typed first already take 8
    // bytes in UTF-8 and still fit.
    field->characterLimit = 5;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    Click(At({0, 0}));
    ASSERT_TRUE(field->isFocused());
    Input::QueueText("你好");
    Frames(1);
    Input::QueueText("ab");
    Frames(1);
    EXPECT_EQ(field->text(), "你好ab");
    Input::QueueKey(KeyCode::LeftArrow, true);
    Frames(1);
    Input::QueueKey(KeyCode::LeftArrow, false);
    // The arrow moved the caret between a and b, so Backspace removes the a. Had it worked on
    // bytes at the end of the text, the b would have gone instead.
    Input::QueueKey(KeyCode::Backspace, true);
    Frames(1);
    Input::QueueKey(KeyCode::Backspace, false);
    EXPECT_EQ(field->text(), "你好b");
    // Three code points are in the field, so just two of these three fit, and they go in at the
    // caret, in front of the b.
    Input::QueueText("鱼鱼鱼");
    Frames(1);
    EXPECT_EQ(field->text(), "你好鱼鱼b") << "limited to five code points, typed at the caret";
    EXPECT_EQ(text->GetComponent<Label>()->text, "你好鱼鱼b");
    Input::QueueKey(KeyCode::Return, true);
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"你好鱼鱼b"}));
    // Clicking elsewhere also ends editing.
    Click(At({0, 0}));
    Click(At({500, 300}));
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    // Ending by a click elsewhere raises the event as well, even though the text was not changed
    // this time.
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(UITest, UITweensDriveGroupsImagesAndRects) {
    Node* panel = Box("Panel", canvas, {0, 0}, {200, 100});
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* img = panel->GetComponent<Image>();
    img->imageType = ImageType::Filled;
    img->fillAmount = 0;
    auto* rt = panel->GetComponent<RectTransform>();
    // All four tweens act on the same panel at once, and starting one must not stop another.
    tween::Fade(group, 0, 0.5f).SetEase(Ease::Linear);
    tween::FillAmount(img, 1, 0.5f).SetEase(Ease::Linear);
    tween::AnchorPos(rt, {100, 50}, 0.5f).SetEase(Ease::Linear);
    tween::SizeDelta(rt, {400, 100}, 0.5f).SetEase(Ease::Linear);
    // Explicit steps of 0.1 s make the progress exact: 0.3 of 0.5 s is 60%, so alpha has dropped
    // to 0.4 and the fill has risen to 0.6.
    World::RunFrames(3, 0.1f);
    EXPECT_NEAR(group->alpha, 0.4f, 1e-4);
    EXPECT_NEAR(img->fillAmount, 0.6f, 1e-4);
    World::RunFrames(2, 0.1f);
    // Compared exactly, because a finished tween must land on its end value without rounding
    // error.
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(100, 50));
    EXPECT_EQ(rt->sizeDelta, glm::vec2(400, 100));
    EXPECT_FLOAT_EQ(group->alpha, 0);
    // The image still answers its own hit test although the group's alpha has reached 0.
    EXPECT_TRUE(img->HitTest({0, 0}));
}

}  // namespace
}  // namespace tl
