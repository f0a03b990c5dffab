/*
 * Drives pop-up screens, the back key's hand-over between them, and the toast and dialog
 * component, mostly on small node trees built by hand. Screen tests call a show or hide method,
 * step the world in frames of a sixtieth of a second, and read scale, alpha and active flags
 * between steps. Tips tests share a fixture that wires one Tips to its templates and dialog; one
 * further test loads the real prefab and clicks it through queued pointer input. Key capture,
 * input, time scale and the asset root are reached through static calls, so tests that change them
 * by hand put them back before ending.
 */
#include <gtest/gtest.h>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SourceTree.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "frame/KeyCapture.h"
#include "frame/Tips.h"
#include "frame/ViewBase.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

// Screens are looked up by this type name, not by their node's name: MakeView() calls the node
// "Screen", yet Find("TestView") returns the view.
class TestView : public ViewBase {
    TL_COMPONENT_TYPE(TestView)
};
class OtherView : public ViewBase {
    TL_COMPONENT_TYPE(OtherView)
};
// OnBack() counts the press and leaves the screen showing, so a test can tell exactly which
// presses got this far.
class BackCountView : public ViewBase {
    TL_COMPONENT_TYPE(BackCountView)
public:
    int backs = 0;
    bool OnBack() override {
        ++backs;
        return true;
    }
};

// A screen node with a content child and, optionally, the pop-up node and a fade group.
class ViewBaseTest : public test::EngineTest {
protected:
    // The view sits on the root and only the content child is switched off, so the view's own node
    // stays active while the screen is hidden. Without an anim node or a group, the matching
    // pointer stays unset.
    TestView* MakeView(bool withAnim, bool withGroup = false) {
        Node* root = Node::Create("Screen");
        Node* content = Node::Create("Content", root);
        auto* v = root->AddComponent<TestView>();
        v->content = content;
        if (withAnim) v->anim = Node::Create("Anim", content);
        if (withGroup) v->canvasGroup = content->AddComponent<CanvasGroup>();
        content->SetActive(false);
        return v;
    }
    // Runs frames of real time; the game clock is frozen to show the screens do not depend on it.
    void RealSeconds(float s) {
        // The float sum can end just short of s and add one more frame, so callers wait a little
        // longer than the animation instead of counting frames.
        for (float t = 0; t < s; t += 1.f / 60) World::Step(1.f / 60);
    }
};

// The last screen shown of those still showing holds the keys; hiding it hands them back.
TEST_F(ViewBaseTest, TheScreenShownLastHoldsTheKeys) {
    EXPECT_FALSE(KeyCapture::Taken());
    TestView* a = MakeView(false);
    Node* other = Node::Create("Other");
    auto* b = other->AddComponent<OtherView>();
    b->content = Node::Create("Content", other);
    // Showing goes a, b, a: the repeated show moves a above b, and hiding a uncovers b again.
    a->ShowWithoutAnim();
    b->ShowWithoutAnim();
    EXPECT_EQ(KeyCapture::TopScreen(), b);
    a->ShowWithoutAnim();  // shown again: on top
    EXPECT_EQ(KeyCapture::TopScreen(), a);
    a->HideWithoutAnim();
    EXPECT_EQ(KeyCapture::TopScreen(), b);
    b->HideWithoutAnim();
    // Also proves that showing a twice left no second entry behind, since a was hidden only once.
    EXPECT_FALSE(KeyCapture::Taken());
}

// A cover over the screens (an advertisement's video) holds the keys, and Esc answers it alone: the
// screen it was opened from stays until the next press.
TEST_F(ViewBaseTest, ACoverTakesTheBackKeyBeforeTheScreenBelow) {
    Node* root = Node::Create("Screen");
    auto* view = root->AddComponent<BackCountView>();
    view->content = Node::Create("Content", root);
    view->ShowWithoutAnim();
    int coverBacks = 0;
    // The address of coverBacks serves as the cover's identity, so push and pop must pass the same
    // pointer. The callback pops its own cover, which means removal has to work while that
    // callback is still running.
    KeyCapture::PushCover(&coverBacks, [&] {
        ++coverBacks;
        KeyCapture::PopCover(&coverBacks);
    });
    EXPECT_TRUE(KeyCapture::CoverShowing());
    // The queued key is taken in by a step before HandleBack() is called. Releasing it in a
    // further frame makes the next call a new press and not a held key.
    auto pressBack = [] {
        Input::QueueKey(KeyCode::Escape, true);
        World::Step(1.f / 60);
        KeyCapture::HandleBack();
        Input::QueueKey(KeyCode::Escape, false);
        World::Step(1.f / 60);
    };
    pressBack();
    EXPECT_EQ(coverBacks, 1);
    EXPECT_EQ(view->backs, 0);
    EXPECT_FALSE(KeyCapture::CoverShowing());
    EXPECT_EQ(KeyCapture::TopScreen(), view);
    // With the cover gone, the same key now reaches the view: coverBacks stays at 1 and backs goes
    // from 0 to 1.
    pressBack();
    EXPECT_EQ(coverBacks, 1);
    EXPECT_EQ(view->backs, 1);
    view->HideWithoutAnim();
}

TEST_F(ViewBaseTest, PopupRunsOnRealTimeAndLandsAtFullScale) {
    // With the game clock stopped, any change of scale must come from unscaled time.
    Time::SetTimeScale(0);
    auto* v = MakeView(true);
    v->AnimPopupShow();
    EXPECT_TRUE(v->content->activeSelf());
    EXPECT_FALSE(v->waiting);  // an entrance never blocks
    // Half scale is set inside the call, before any frame runs, so the panel is not seen at full
    // size first.
    EXPECT_FLOAT_EQ(v->anim->localScale().x, 0.5f);
    RealSeconds(0.1f);
    float mid = v->anim->localScale().x;
    EXPECT_GT(mid, 0.5f);
    RealSeconds(0.2f);
    EXPECT_FLOAT_EQ(v->anim->localScale().x, 1.f);
    // The time scale is global. The checks above use EXPECT, which carries on after a failure, so
    // this line is still reached.
    Time::SetTimeScale(1);
}

TEST_F(ViewBaseTest, HideWithoutAnimCallsTheActionFirst) {
    auto* v = MakeView(false);
    v->ShowWithoutAnim();
    bool contentWasOn = false;
    // With no anim node the hide finishes inside the call, which is why no frame is stepped before
    // the checks. The action runs while the content is still active, so it can still work with
    // what is on show.
    v->AnimPopupHide([&] { contentWasOn = v->content->activeSelf(); });
    EXPECT_TRUE(contentWasOn);
    EXPECT_FALSE(v->content->activeSelf());
}

// The waiting flag guards the exit. Once the first hide sets it, later shows and hides are dropped
// until the exit ends, so a caller cannot count on its action running if an exit is already under
// way.
TEST_F(ViewBaseTest, ShowDuringExitIsIgnoredAndTheScreenHidesOnce) {
    auto* v = MakeView(true);
    v->AnimPopupShow();
    RealSeconds(0.3f);
    int first = 0, second = 0;
    v->AnimPopupHide([&] { ++first; });
    EXPECT_TRUE(v->waiting);
    v->AnimPopupShow();                   // ignored: the exit keeps waiting set
    v->AnimPopupHide([&] { ++second; });  // ignored with its action
    RealSeconds(0.3f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(v->content->activeSelf());
    EXPECT_FALSE(v->waiting);
}

// About three frames into the entrance the hide must replace the running tween. If both ran on,
// the entrance would carry the scale to 1 and peak would go past the small margin allowed above
// the starting value.
TEST_F(ViewBaseTest, HideDuringEntranceStartsFromTheCurrentScale) {
    auto* v = MakeView(true);
    v->AnimPopupShow();
    RealSeconds(0.05f);
    float at = v->anim->localScale().x;
    v->AnimPopupHide();
    World::Step(1.f / 60);
    // The entrance is gone: the scale now heads down from where it stood, never back up to 1.
    float peak = v->anim->localScale().x;
    // Twenty frames are a third of a second, enough for the exit to finish and switch the content
    // off.
    for (int i = 0; i < 20; ++i) {
        World::Step(1.f / 60);
        peak = std::max(peak, v->anim->localScale().x);
    }
    EXPECT_LT(peak, at + 0.05f);
    EXPECT_FALSE(v->content->activeSelf());
}

TEST_F(ViewBaseTest, FadesRunTheirActionsAndHideAfterTheFadeOut) {
    auto* v = MakeView(false, true);
    int shown = 0, hidden = 0;
    v->AnimAlphaShow([&] { ++shown; });
    EXPECT_FLOAT_EQ(v->canvasGroup->alpha, 0.f);
    RealSeconds(0.35f);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(v->canvasGroup->alpha, 1.f);
    // Three outcomes are told apart: 0 means the action never ran, 1 that it ran with the content
    // still on, and -1 that it ran too late.
    v->AnimAlphaHide([&] { hidden = v->content->activeSelf() ? 1 : -1; });
    RealSeconds(0.35f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(v->content->activeSelf());
}

TEST_F(ViewBaseTest, ScreensAreFoundByNameAndMissingOnesOnlyWarn) {
    auto* v = MakeView(false);
    EXPECT_EQ(ViewBase::Find("TestView"), v);
    EXPECT_TRUE(ViewBase::ShowScreen("TestView"));
    EXPECT_TRUE(ViewBase::ContentShowing("TestView"));
    // Capturing starts after the successful calls, so the single warning can only come from the
    // unknown name.
    LogCapture log;
    EXPECT_FALSE(ViewBase::ShowScreen("ShopView"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

// The toast templates and the dialog hang inactive under the same root as the Tips. The dialog's
// labels and btnOk are left unset, so most of these tests also show that ShowDialog() copes
// without them.
class TipsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Node* root = Node::Create("Tips");
        Node* tmpl = Node::Create("Tip", root);
        tmpl->SetActive(false);
        Node* act = Node::Create("ActivityTip", root);
        act->SetActive(false);
        Node* dialog = Node::Create("Dialog", root);
        dialog->SetActive(false);
        Node* no = Node::Create("BtnNo", dialog);
        auto* noButton = no->AddComponent<Button>();
        tips = root->AddComponent<Tips>();
        tips->tipObj = tmpl;
        tips->tipActivityObj = act;
        tips->dialogObj = dialog;
        tips->btnNo = noButton;
        tipsRoot = root;
        btnNoNode = no;
        // Sixty frames make one second, longer than the half second toasts keep apart, so the
        // first toast is not judged too close to time zero.
        Frames(60);  // the game clock well past 0
    }
    // Counts the root's active children. That leaves out the inactive templates, nodes already
    // marked for destruction that have not gone yet, and the dialog, which shares the root.
    int Toasts() const {
        int n = 0;
        for (size_t i = 0; i < tipsRoot->childCount(); ++i) {
            Node* c = tipsRoot->GetChild(i);
            if (c->activeSelf() && !c->destroyRequested() && c->name != "Dialog") ++n;
        }
        return n;
    }
    Tips* tips = nullptr;
    Node* tipsRoot = nullptr;
    Node* btnNoNode = nullptr;
};

TEST_F(TipsTest, ToastsKeepHalfASecondApartSharedByBothKindsAndLiveThreeSeconds) {
    EXPECT_NE(tips->ShowTip("a"), nullptr);
    Frames(18);  // 0.3 s
    EXPECT_EQ(tips->ShowTip("b"), nullptr);
    EXPECT_EQ(tips->ShowActivityTip("c"), nullptr);
    // A refused toast must not restart the gap: "b" and "c" were asked for only 0.3 s ago, yet "d"
    // is accepted because 0.6 s have passed since "a".
    Frames(18);  // 0.6 s after the first
    Node* third = tips->ShowActivityTip("d", 100);
    ASSERT_NE(third, nullptr);
    EXPECT_FLOAT_EQ(third->localPosition().y, 100.f);
    EXPECT_EQ(Toasts(), 2);
    // By then "a" is 3.6 s old and "d" 3 s, so both have run out.
    Frames(60 * 3);
    EXPECT_EQ(Toasts(), 0);
}

TEST_F(TipsTest, DialogDefaultsShowBothButtons) {
    tips->titleTxt = Node::Create("Title", tips->dialogObj.get())->AddComponent<Label>();
    tips->btnOkTxt = Node::Create("Ok", tips->dialogObj.get())->AddComponent<Label>();
    tips->btnNoTxt = Node::Create("No", btnNoNode)->AddComponent<Label>();
    // Switched off beforehand so that the last check proves ShowDialog() turns the button back on,
    // as it must after a dialog without cancel.
    btnNoNode->SetActive(false);
    tips->ShowDialog("m", nullptr, nullptr);
    EXPECT_EQ(tips->titleTxt->text, "Tips");
    EXPECT_EQ(tips->btnOkTxt->text, "SURE");
    EXPECT_EQ(tips->btnNoTxt->text, "CANCEL");
    EXPECT_TRUE(btnNoNode->activeSelf());
}

// A click uses up its own callback only. The other one stays stored after the dialog closes, so
// what it captures may still be used then.
TEST_F(TipsTest, DialogCallbacksRunOnceAndTheOtherOneStays) {
    int ok = 0, no = 0;
    tips->ShowDialog(
        "m", [&] { ++ok; }, [&] { ++no; });
    EXPECT_TRUE(tips->dialogObj->activeSelf());
    tips->OnClickOk();
    EXPECT_FALSE(tips->dialogObj->activeSelf());
    tips->OnClickOk();
    EXPECT_EQ(ok, 1);
    tips->OnClickNo();  // still stored from the same dialog
    EXPECT_EQ(no, 1);
}

TEST_F(TipsTest, CallbackMayOpenTheNextDialog) {
    int second = 0;
    tips->ShowDialog(
        "first",
        [&] {
            // This runs inside OnClickOk(), so the first dialog must be closed and its callback
            // let go before the callback is called. Clearing up afterwards would wipe out the
            // dialog opened here. The final false hides the cancel button.
            tips->ShowDialog(
                "again", [&] { ++second; }, nullptr, "提示", "重试", "", false);
        },
        nullptr);
    tips->OnClickOk();
    EXPECT_TRUE(tips->dialogObj->activeSelf());
    EXPECT_FALSE(btnNoNode->activeSelf());
    tips->OnClickOk();
    EXPECT_EQ(second, 1);
}

// The shipped dialog: a click on either button closes it and runs that button's callback, so a retry
// dialog never locks the game behind its full-screen cover.
TEST(TipsPrefabTest, ClicksOnTheShippedButtonsCloseTheDialog) {
    auto previous = AssetStore::Root();
    AssetStore::SetRoot(tl::SourceTree::Assets().string());
    Screen::SetLogicalSize(1920, 1080);
    Input::Reset();
    EventSystem::Reset();
    Node* tmpl = AssetStore::LoadTemplate("prefab/ui/Tips");
    ASSERT_NE(tmpl, nullptr);
    Node* copy = Instantiate(tmpl, nullptr);
    auto* tips = copy->GetComponent<Tips>();
    ASSERT_NE(tips, nullptr);
    ASSERT_TRUE(tips->btnOk && tips->btnNo);
    // Both buttons are tried on the same instance, so the second pass also shows that a closed
    // dialog can be opened again.
    for (bool ok : {true, false}) {
        int okCalls = 0, noCalls = 0;
        tips->ShowDialog(
            "m", [&] { ++okCalls; }, [&] { ++noCalls; });
        // Frames run before the button's position is read, so that the layout is up to date when
        // the click is aimed.
        World::RunFrames(2, 0.1f);
        glm::vec2 p = (ok ? tips->btnOk : tips->btnNo)->node()->GetComponent<RectTransform>()->ScreenCenter();
        // Press and release are queued with frames between them, as a click needs both over the
        // same button.
        Input::QueuePointerMove(p);
        Input::QueuePointerButton(0, true, p);
        World::RunFrames(2, 0.1f);
        Input::QueuePointerButton(0, false, p);
        World::RunFrames(2, 0.1f);
        EXPECT_FALSE(tips->dialogObj->activeSelf()) << (ok ? "ok" : "no");
        EXPECT_EQ(okCalls, ok ? 1 : 0);
        EXPECT_EQ(noCalls, ok ? 0 : 1);
    }
    // A dialog without cancel (the start-up's retry) centres its one button; the next two-button dialog
    // puts it back beside cancel.
    auto* okRect = tips->btnOk->node()->GetComponent<RectTransform>();
    auto* panel = tips->btnOk->node()->parent()->GetComponent<RectTransform>();
    tips->ShowDialog("m", nullptr, nullptr, "t", "retry", "", false);
    World::RunFrames(2, 0.1f);
    EXPECT_NEAR(okRect->ScreenCenter().x, panel->ScreenCenter().x, 1.f);
    tips->ShowDialog("m", nullptr, nullptr);
    World::RunFrames(2, 0.1f);
    EXPECT_GT(okRect->ScreenCenter().x, panel->ScreenCenter().x + 50.f);
    // A toast's offset moves the shipped (laid-out) toast: it was overwritten by its rectangle, so every
    // toast sat at the centre, over the pictures of the album card and the Dragon Gate.
    World::RunFrames(10, 0.1f);
    // With a logical height of 1080 the centre is at 540, so the offsets should put the toasts at
    // 540, 640 and 60. Six frames of 0.1 s after each make 0.6 s, just past the gap that would
    // refuse the next one.
    for (float offset : {0.f, 100.f, -480.f}) {
        Node* toast = tips->ShowTip("t", offset);
        ASSERT_NE(toast, nullptr);
        World::RunFrames(6, 0.1f);
        EXPECT_NEAR(toast->GetComponent<RectTransform>()->ScreenCenter().y, 540.f + offset, 1.f) << offset;
    }
    World::Shutdown();
    Input::Reset();
    EventSystem::Reset();
    AssetStore::SetRoot(previous);
}

// The first instance keeps the static handle, and the newcomer removes its whole node, not just
// its component, within a frame.
TEST_F(TipsTest, SecondTipsDestroysItself) {
    Node* other = Node::Create("Tips2");
    other->AddComponent<Tips>();
    Frames(1);
    EXPECT_EQ(Tips::single.get(), tips);
    EXPECT_EQ(Node::FindInScenes("Tips2"), nullptr);
}

}  // namespace
}  // namespace tl
