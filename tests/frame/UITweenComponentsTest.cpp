/*
 * Drives the tween components in fixed 0.1 second frames and checks the node's transform, the
 * group's alpha or the tween's own flags afterwards. Each test builds an inactive node through
 * Make, sets the fields, then activates it, and that activation starts the tween. Frame counts
 * stand for time: a run takes twenty frames, so ten are half way and the few extra frames in some
 * tests are slack for the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "frame/UITweenAlpha.h"
#include "frame/UITweenAnchoredPosition3D.h"
#include "frame/UITweenPosition.h"
#include "frame/UITweenRotation.h"
#include "frame/UITweenScale.h"
#include "frame/UITweenSize.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

class UITweenComponentsTest : public test::EngineTest {
protected:
    void Step(int n = 1) { World::RunFrames(n, 0.1f); }
    // Added inactive so the fields are set before the first enable, as a scene would have them.
    template <class T>
    T* Make(Node*& n) {
        // The node goes back through the reference because the caller must activate it.
        // RectTransform is added before the tween, so it is in place by the first enable.
        n = Node::Create("Tweened");
        n->SetActive(false);
        n->AddComponent<RectTransform>();
        return n->AddComponent<T>();
    }
};

TEST_F(UITweenComponentsTest, OnceRunsTakeTwoSecondsAndFamilyAStopsAFrameLater) {
    Node* a = nullptr;
    auto* pos = Make<UITweenPosition>(a);
    pos->targetPosition = {100, 0, 0};
    Node* b = nullptr;
    auto* anch = Make<UITweenAnchoredPosition3D>(b);
    anch->targetPosition = {100, 0, 0};
    a->SetActive(true);
    b->SetActive(true);
    // Ten frames are 1 s of 2 s, and smooth step gives 3 x 0.25 - 2 x 0.125 = 0.5, hence 50.
    Step(10);
    EXPECT_NEAR(a->localPosition().x, 50, 1e-3) << "smooth step: half way at half time";
    Step(10);
    EXPECT_FLOAT_EQ(a->localPosition().x, 100);
    EXPECT_FLOAT_EQ(anch->TargetObj->anchoredPosition3D().x, 100);
    EXPECT_FALSE(anch->isplay) << "family B stops on the frame that reaches the end";
    EXPECT_TRUE(pos->isbegin) << "family A sees the end one frame later";
    Step();
    EXPECT_FALSE(pos->isbegin);
    EXPECT_FLOAT_EQ(a->localPosition().x, 100);
}

TEST_F(UITweenComponentsTest, PingPangHoldsAtTheEndThenTurns) {
    Node* n = nullptr;
    auto* t = Make<UITweenPosition>(n);
    t->playType = TweenType::pingPang;
    t->targetPosition = {10, 0, 0};
    n->SetActive(true);
    std::vector<float> xs;
    // 45 frames are 4.5 s: 2 s out, 2 s back, and the rest for the hold and the second turn.
    for (int i = 0; i < 45; ++i) {
        Step();
        xs.push_back(n->localPosition().x);
    }
    int atTarget = 0;
    for (float x : xs) atTarget += x == 10;
    EXPECT_GE(atTarget, 1);
    EXPECT_LE(atTarget, 3);
    EXPECT_LT(xs[30], 10) << "on its way back";
    EXPECT_EQ(t->pingpangDirection, 1) << "turned again at the start";
    // The first sample is already about 0.07 (10 x smooth step of 0.05), so a value this small
    // shows the return to the start.
    EXPECT_LT(*std::min_element(xs.begin(), xs.end()), 1e-3);
}

TEST_F(UITweenComponentsTest, AlphaFadeUpStartsFromZeroAndDownFromOne) {
    Node* n = nullptr;
    auto* up = Make<UITweenAlpha>(n);
    auto* group = n->AddComponent<CanvasGroup>();
    up->beginAlpha = 0.5f;
    up->targetAlpha = 1;
    n->SetActive(true);
    // No frame has run yet, so activation itself must write the first alpha.
    EXPECT_FLOAT_EQ(group->alpha, 0) << "begins at targetAlpha x 0, not at beginAlpha";
    Step(20);
    EXPECT_FLOAT_EQ(group->alpha, 1);

    Node* m = nullptr;
    auto* down = Make<UITweenAlpha>(m);
    auto* g2 = m->AddComponent<CanvasGroup>();
    down->beginAlpha = 1;
    down->targetAlpha = 0;
    m->SetActive(true);
    EXPECT_FLOAT_EQ(g2->alpha, 1);
    Step(20);
    EXPECT_FLOAT_EQ(g2->alpha, 0);
}

TEST_F(UITweenComponentsTest, FollowsAMovingTargetNode) {
    Node* goal = Node::Create("Goal");
    goal->SetLocalPosition({100, 0, 0});
    Node* n = nullptr;
    auto* t = Make<UITweenPosition>(n);
    t->tagetObj = goal;
    n->SetActive(true);
    Step(10);
    // Moved at half time: x must come back to 0, which fails if the end point was captured at
    // activation.
    goal->SetLocalPosition({0, 200, 0});
    Step(11);
    EXPECT_NEAR(n->localPosition().x, 0, 1e-3);
    EXPECT_NEAR(n->localPosition().y, 200, 1e-3);
}

TEST_F(UITweenComponentsTest, ModesThatDoNothingLeaveTheStartValue) {
    for (TweenType mode : {TweenType::pingPangByTime, TweenType::onceForList}) {
        Node* n = nullptr;
        auto* t = Make<UITweenScale>(n);
        t->playType = mode;
        t->startScale = glm::vec3(0.5f);
        t->tagetScale = glm::vec3(2);
        n->SetActive(true);
        // Three seconds outlast a normal run, so an unchanged scale can't be a tween still under
        // way.
        Step(30);
        EXPECT_EQ(n->localScale(), glm::vec3(0.5f));
    }
}

TEST_F(UITweenComponentsTest, ScaleWaitsForItsDelayInGameTime) {
    Node* n = nullptr;
    auto* t = Make<UITweenScale>(n);
    t->startScale = glm::vec3(0);
    t->tagetScale = glm::vec3(1);
    t->delay = 1;
    t->IgnoreTimeScale = false;
    n->SetActive(true);
    EXPECT_EQ(n->localScale(), glm::vec3(0));
    // Nine frames are 0.9 s of the 1 s delay and eleven are 1.1 s, so the exact frame of expiry,
    // open to float rounding, goes unchecked.
    Step(9);
    EXPECT_FALSE(t->isbegin);
    Step(2);
    EXPECT_TRUE(t->isbegin);
    Step(25);
    EXPECT_EQ(n->localScale(), glm::vec3(1));
}

TEST_F(UITweenComponentsTest, FamilyBResumesLoopsAndReplaysFinishedOnceRuns) {
    Node* n = nullptr;
    auto* loop = Make<UITweenSize>(n);
    loop->playType = TweenType::loop;
    loop->targetSize = {200, 200};
    n->SetActive(true);
    Step(5);
    float t = loop->timeSpeed;
    n->SetActive(false);
    n->SetActive(true);
    EXPECT_FLOAT_EQ(loop->timeSpeed, t) << "a running loop ignores the new Play";

    Node* m = nullptr;
    auto* once = Make<UITweenRotation>(m);
    once->tagetRotation = {0, 0, 90};
    m->SetActive(true);
    Step(20);
    EXPECT_FALSE(once->isplay);
    EXPECT_NEAR(m->eulerAngles().z, 90, 1e-2);
    m->SetActive(false);
    m->SetActive(true);
    EXPECT_TRUE(once->isplay);
    EXPECT_NEAR(m->eulerAngles().z, 0, 1e-2);

    // Backwards from the target.
    once->isplay = false;
    // The replay had just set isplay, so it is cleared first; a playing tween may ignore Play, as
    // the loop above does.
    once->Play(false);
    EXPECT_NEAR(m->eulerAngles().z, 90, 1e-2);
    Step(20);
    EXPECT_FALSE(once->isplay);
    EXPECT_NEAR(m->eulerAngles().z, 0, 1e-2);
}

TEST_F(UITweenComponentsTest, FinishDestroyRemovesTheNode) {
    Node* n = nullptr;
    auto* t = Make<UITweenPosition>(n);
    t->finishDestroy = true;
    // Taken while the node lives, since the raw pointer must not be used after the run.
    Ref<Node> ref(n);
    n->SetActive(true);
    Step(22);
    EXPECT_FALSE(ref);
}

TEST_F(UITweenComponentsTest, IgnoreTimeScaleRunsWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    Node* a = nullptr;
    Make<UITweenPosition>(a)->targetPosition = {10, 0, 0};
    Node* b = nullptr;
    auto* game = Make<UITweenPosition>(b);
    game->targetPosition = {10, 0, 0};
    // The other node keeps the default, which ignores the time scale.
    game->IgnoreTimeScale = false;
    a->SetActive(true);
    b->SetActive(true);
    Step(25);
    EXPECT_FLOAT_EQ(a->localPosition().x, 10);
    EXPECT_FLOAT_EQ(b->localPosition().x, 0);
    // The scale is static and would outlast this test. Keep the checks above as EXPECT, because a
    // failing ASSERT would return before this line.
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace tl
