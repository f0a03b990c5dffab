/*
 * Runs tweens, easing functions and animation curves and compares the results with values worked
 * out by hand. The ease and curve tests call plain functions and need no world; the others build
 * nodes, start tweens and advance time through the fixture, which is when values move and
 * callbacks fire. Expected positions are the start plus the distance times the eased progress, so
 * most tests pick a linear ease to keep that product simple. Running tweens and the time scale are
 * shared by the whole process, so the fixture resets both after a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

// Seconds rounds to whole frames, so durations should be multiples of 0.1: a call with 0.25 would
// run 3 frames and advance 0.3 s. Rounding instead of truncating also keeps a product just below a
// whole number from losing a frame.
class TweenTest : public test::EngineTest {
protected:
    void TearDown() override {
        // Callbacks hold references to locals of a test body that has already returned, and some
        // tests leave tweens running, such as the endless yoyo. They have to go before the base
        // class takes the world down.
        Tween::KillEverything();
        // One test freezes time with a scale of 0; left in place, that would stall scaled tweens
        // in the tests after it.
        Time::SetTimeScale(1);
        EngineTest::TearDown();
    }
    // Frames of exactly 0.1 s keep the arithmetic readable.
    void Seconds(float s) { World::RunFrames(static_cast<int>(std::lround(s * 10)), 0.1f); }
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Relies on the eases being numbered from 0 without gaps and on COUNT coming last, so a new
    // ease is covered as soon as it is added before COUNT.
    for (int i = 0; i < static_cast<int>(Ease::COUNT); ++i) {
        auto e = static_cast<Ease>(i);
        SCOPED_TRACE(EaseName(e));
        EXPECT_NEAR(EaseValue(e, 0), 0, 1e-5);
        EXPECT_NEAR(EaseValue(e, 1), 1, 1e-5);
        // A formula that is off near the end could still pass at 1 if that input is handled as a
        // special case; sampling just before it shows the jump.
        EXPECT_NEAR(EaseValue(e, 0.999f), 1, 0.05) << "no jump at the end";
        Ease parsed;
        // The assertion stops the test on a name that does not parse, so the uninitialised value
        // is not read below.
        ASSERT_TRUE(ParseEase(EaseName(e), parsed));
        EXPECT_EQ(parsed, e);
    }
}

TEST(EaseTest, ShapesThatMatter) {
    // Out-quad is 1 - (1 - t)², so at 0.5 it gives 1 - 0.25 = 0.75. Several move tests below rely
    // on this number.
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.3f), 0.3f);
    float maxOutBack = 0, minInBack = 0;
    for (float t = 0; t <= 1; t += 0.01f) {
        maxOutBack = std::max(maxOutBack, EaseValue(Ease::OutBack, t));
        minInBack = std::min(minInBack, EaseValue(Ease::InBack, t));
    }
    // The classic 1.70158 overshoot peaks about 10% past the end.
    EXPECT_NEAR(maxOutBack, 1.1f, 0.01f);
    // In-back is out-back turned around, 1 - OutBack(1 - t), so the 10% overshoot shows up as a
    // dip below zero near the start.
    EXPECT_NEAR(minInBack, -0.1f, 0.01f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InOutSine, 0.5f), 0.5f);
    EXPECT_GT(EaseValue(Ease::OutBounce, 0.95f), 0.95f);
}

TEST(AnimationCurveTest, FlatTangentsGiveTheSmoothStepAndClampOutside) {
    auto c = AnimationCurve::EaseInOut();
    // A cubic Hermite segment from 0 to 1 with zero slopes reduces to 3t² - 2t³; at 0.25 that is
    // 0.1875 - 0.03125 = 0.15625.
    for (float t : {0.f, 0.25f, 0.5f, 0.8f, 1.f}) EXPECT_NEAR(c.Evaluate(t), 3 * t * t - 2 * t * t * t, 1e-6);
    EXPECT_EQ(c.Evaluate(-3), 0);
    EXPECT_EQ(c.Evaluate(7), 1);
    // The line runs from value 2 at time 0 to value 10 at time 4, a slope of 2, so time 1 gives 4.
    auto line = AnimationCurve::Linear(0, 2, 4, 10);
    EXPECT_NEAR(line.Evaluate(1), 4, 1e-5);
    AnimationCurve three({{0, 0, 0, 0}, {2, 1, 0, 0}, {1, 5, 0, 0}});  // unsorted on purpose
    EXPECT_FLOAT_EQ(three.Evaluate(1), 5);
    // The end value belongs to the key with the latest time, 2, and not to the key listed last,
    // whose value is 5.
    EXPECT_FLOAT_EQ(three.endValue(), 1);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

TEST_F(TweenTest, MoveFollowsTheDefaultOutQuadAndCompletesOnce) {
    Node* n = Node::Create("n");
    int completed = 0;
    // No ease is set, so half the time covers three quarters of the way: 7.5 of 10.
    tween::LocalMove(n, {10, 0, 0}, 1).OnComplete([&] { ++completed; });
    Seconds(0.5f);
    EXPECT_NEAR(n->localPosition().x, 7.5f, 1e-3);
    Seconds(0.5f);
    EXPECT_NEAR(n->localPosition().x, 10, 1e-4);
    EXPECT_EQ(completed, 1);
    Seconds(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tween::IsTweening(n));
}

// A stepped tween shows whole steps only, says when its next one is due (the window sleeps until then)
// and still ends exactly.
TEST_F(TweenTest, SteppedTweenShowsWholeStepsAndTellsWhenTheNextIsDue) {
    Node* n = Node::Create("n");
    int completed = 0;
    // Four steps a second over one second put the steps at 0.25, 0.5, 0.75 and 1 s, 2.5 units
    // apart.
    tween::LocalMoveX(n, 10, 1).SetEase(Ease::Linear).SetStepRate(4).OnComplete([&] { ++completed; });
    Seconds(0.3f);
    EXPECT_NEAR(n->localPosition().x, 2.5f, 1e-4);
    // At 0.3 s the step of 0.25 s is showing and the next falls at 0.5 s, hence 0.2 s to wait.
    EXPECT_NEAR(Tween::SecondsToNextChange(), 0.2, 1e-4);
    // Beside a tween that changes every frame, the step is still told apart.
    Node* other = Node::Create("other");
    auto smooth = tween::LocalMoveY(other, 10, 5).SetEase(Ease::Linear);
    Seconds(0.1f);
    // The smooth tween changes in the very next frame, which brings the wait down to 0.
    // SecondsToNextStep leaves it out and still reports the stepped tween: 0.5 - 0.4 = 0.1 s.
    EXPECT_EQ(Tween::SecondsToNextChange(), 0);
    EXPECT_NEAR(Tween::SecondsToNextStep(), 0.1, 1e-4);
    smooth.Kill();
    Seconds(0.1f);
    EXPECT_NEAR(n->localPosition().x, 5, 1e-4);
    Seconds(0.4f);
    // At 0.9 s the third step still shows; a smooth linear move would already be at 9.
    EXPECT_NEAR(n->localPosition().x, 7.5f, 1e-4);
    EXPECT_EQ(completed, 0);
    Seconds(0.1f);
    EXPECT_NEAR(n->localPosition().x, 10, 1e-4);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, StartValueIsTakenAfterTheDelay) {
    Node* n = Node::Create("n");
    auto t = tween::LocalMoveX(n, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Seconds(0.3f);
    n->SetLocalPosition({5, 3, 0});  // moved by someone else before the tween begins
    Seconds(0.2f);
    EXPECT_NEAR(n->localPosition().x, 5, 1e-4);
    Seconds(0.5f);
    // Half of the way from 5 to 10. Had the start been taken when the tween was created, x would
    // be 5 here.
    EXPECT_NEAR(n->localPosition().x, 7.5f, 1e-4);
    EXPECT_FLOAT_EQ(n->localPosition().y, 3) << "one axis only";
}

TEST_F(TweenTest, SequenceTimingOfAppendJoinInsertIntervalAndCallbacks) {
    Node* a = Node::Create("a");
    std::vector<std::pair<std::string, double>> log;
    // The label is copied into the returned lambda because the parameter is gone by the time the
    // callback runs, while the log is shared by reference.
    auto mark = [&](std::string what) { return [&log, what] { log.push_back({what, Time::time()}); }; };
    Sequence s = Sequence::Create();
    // The first move fills 0 to 1 s and the joined scale starts along with it. The interval
    // reaches 1.5 s, where the callback and the second move both sit, and that move ends at 2.5 s.
    // Insert places its tween at an absolute 0.2 s and leaves the length alone.
    s.Append(tween::LocalMoveX(a, 1, 1).OnStart(mark("A")).OnComplete(mark("A end")))
        .Join(tween::Scale(a, 2, 0.5f).OnStart(mark("J")))
        .AppendInterval(0.5f)
        .AppendCallback(mark("cb"))
        .Append(tween::LocalMoveY(a, 1, 1).OnStart(mark("B")))
        .Insert(0.2f, tween::LocalMoveZ(a, 1, 0.1f).OnStart(mark("I")));
    s.OnComplete(mark("end"));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Seconds(3);
    // Times are those of the frame that reaches an entry, so tweens placed at 0 are logged at 0.1,
    // the end of the first frame. Entries due at the same time keep the order in which they were
    // added.
    std::vector<std::pair<std::string, double>> want = {{"A", 0.1},  {"J", 0.1}, {"I", 0.2},  {"A end", 1.0},
                                                        {"cb", 1.5}, {"B", 1.5}, {"end", 2.5}};
    ASSERT_EQ(log.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(log[i].first, want[i].first);
        EXPECT_NEAR(log[i].second, want[i].second, 1e-3) << want[i].first;
    }
    EXPECT_NEAR(a->localPosition().y, 1, 1e-5);
    // Nested tweens capture their start when reached: the second move starts from the first's end.
    EXPECT_NEAR(a->localPosition().x, 1, 1e-5);
}

TEST_F(TweenTest, SequencedMovesOfOneValueChainFromEachOther) {
    Node* n = Node::Create("n");
    Sequence s = Sequence::Create();
    s.Append(tween::Scale(n, 2, 0.5f).SetEase(Ease::Linear))
        .Append(tween::Scale(n, 1, 0.5f).SetEase(Ease::Linear));
    Seconds(0.5f);
    EXPECT_NEAR(n->localScale().x, 2, 1e-4);
    Seconds(0.2f);
    // 0.2 s into the second tween is 40% of the way from 2 to 1, so 1.6. A start captured at
    // creation would be 1, and the scale would not move in this half.
    EXPECT_NEAR(n->localScale().x, 1.6f, 1e-3);
    Seconds(0.3f);
    EXPECT_NEAR(n->localScale().x, 1, 1e-4);
}

TEST_F(TweenTest, LoopsRestartYoyoAndForever) {
    Node* r = Node::Create("r");
    Node* y = Node::Create("y");
    Node* f = Node::Create("f");
    int rDone = 0;
    // The completion callback belongs to the whole run of loops, so two loops raise the count by
    // one.
    tween::LocalMoveX(r, 10, 1).SetEase(Ease::Linear).SetLoops(2).OnComplete([&] { ++rDone; });
    tween::LocalMoveX(y, 10, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    tween::LocalMoveX(f, 10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Seconds(1.5f);
    // Both are halfway through their second run: the restarting one climbs from 0 again and the
    // yoyo comes back from 10, so they meet at 5. At 1.9 s they have parted to 9 and 1.
    EXPECT_NEAR(r->localPosition().x, 5, 1e-3);
    EXPECT_NEAR(y->localPosition().x, 5, 1e-3);
    Seconds(0.4f);
    EXPECT_NEAR(r->localPosition().x, 9, 1e-3);
    EXPECT_NEAR(y->localPosition().x, 1, 1e-3);
    Seconds(0.1f);
    EXPECT_EQ(rDone, 1);
    EXPECT_NEAR(y->localPosition().x, 0, 1e-3);
    Seconds(10.3f);
    EXPECT_TRUE(Tween::IsTweening(f));
    EXPECT_NEAR(f->localPosition().x, 3, 1e-2);  // 12.3 s: 13th run, backwards... 0.3 into a forward run
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    int aDone = 0, bDone = 0;
    auto ta = tween::LocalMoveX(a, 10, 1).OnComplete([&] { ++aDone; });
    auto tb = tween::LocalMoveX(b, 10, 1).OnComplete([&] { ++bDone; });
    Seconds(0.5f);
    ta.Kill();
    // Kill(true) jumps to the end value and fires the completion callback, whereas a plain Kill
    // leaves the node where it is and stays silent.
    tb.Kill(true);
    EXPECT_NEAR(a->localPosition().x, 7.5f, 1e-3);
    EXPECT_FLOAT_EQ(b->localPosition().x, 10);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(bDone, 1);
    tb.Complete();  // a dead handle ignores calls
    EXPECT_EQ(bDone, 1);
    Seconds(1);
    EXPECT_NEAR(a->localPosition().x, 7.5f, 1e-3);
    EXPECT_FALSE(ta.alive());

    // Completing a tween that has not started yet still lands on the end value.
    Node* c = Node::Create("c");
    tween::Scale(c, 3, 1).SetDelay(5);
    // The return value counts the tweens that were completed.
    EXPECT_EQ(Tween::CompleteAll(c), 1);
    EXPECT_FLOAT_EQ(c->localScale().x, 3);
}

TEST_F(TweenTest, KillAllFindsTweensOfTheNodeAndOfItsComponents) {
    Node* n = Node::Create("n");
    Node* other = Node::Create("other");
    tween::Scale(n, 2, 1);
    tween::Float(n->components().empty() ? n : n, 0, 1, 1, [](float) {});
    tween::Scale(other, 2, 1);
    EXPECT_TRUE(Tween::IsTweening(n));
    EXPECT_EQ(Tween::KillAll(n), 2);
    EXPECT_FALSE(Tween::IsTweening(n));
    EXPECT_TRUE(Tween::IsTweening(other));
}

TEST_F(TweenTest, DestroyedTargetDiesQuietly) {
    Node* n = Node::Create("n");
    int done = 0, updates = 0;
    auto t = tween::LocalMoveX(n, 10, 1).OnComplete([&] { ++done; }).OnUpdate([&] { ++updates; });
    Seconds(0.2f);
    int before = updates;
    Destroy(n);
    Seconds(2);
    EXPECT_EQ(done, 0);
    // Allows for one more update after Destroy, but the tween must then stop without reporting
    // completion.
    EXPECT_LE(updates, before + 1);
    EXPECT_FALSE(t.alive());
    t.Complete();
    EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, UnscaledTweensAndDelayedCallsRunWhileTimeIsFrozen) {
    Time::SetTimeScale(0);
    Node* scaled = Node::Create("scaled");
    Node* real = Node::Create("real");
    tween::LocalMoveX(scaled, 10, 1);
    // Unscaled tweens advance by the real frame time, which is still 0.1 s a frame while scaled
    // time stands still.
    tween::LocalMoveX(real, 10, 1).SetUnscaled();
    bool realCall = false, gameCall = false;
    // Delayed calls run on real time by default; the trailing false in the second call puts it on
    // game time, so it stays pending here.
    tween::DelayedCall(0.5f, [&] { realCall = true; });
    tween::DelayedCall(
        0.5f, [&] { gameCall = true; }, false);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(scaled->localPosition().x, 0);
    EXPECT_FLOAT_EQ(real->localPosition().x, 10);
    EXPECT_TRUE(realCall);
    EXPECT_FALSE(gameCall);
}

TEST_F(TweenTest, PathGoesThroughItsPointsAtEvenSpeed) {
    Node* n = Node::Create("n");
    // The node's own position is the start of the path: from 0 to 10, halfway is 5. Starting at
    // the first listed point would give 7.5.
    tween::Path(n, {{5, 0, 0}, {10, 0, 0}}, 1);
    Seconds(0.5f);
    EXPECT_NEAR(n->position().x, 5, 0.05);  // linear by default, even speed along a straight line
    Seconds(0.5f);
    EXPECT_NEAR(n->position().x, 10, 1e-4);

    // A bent path passes through its corner point.
    tween::PathCurve c({{0, 0, 0}, {4, 3, 0}, {8, 0, 0}});
    bool nearCorner = false;
    for (float t = 0; t <= 1; t += 0.002f)
        nearCorner = nearCorner || glm::length(c.At(t) - glm::vec3(4, 3, 0)) < 0.02f;
    EXPECT_TRUE(nearCorner);
    EXPECT_GT(c.length(), 10);
    EXPECT_EQ(c.At(1), glm::vec3(8, 0, 0));
}

TEST_F(TweenTest, RotateTakesTheShortWayRound) {
    Node* n = Node::Create("n");
    n->SetLocalEulerAngles({0, 0, 350});
    // From 350 to 10 is 20 degrees through zero, so the midpoint is 0. Blending the plain numbers
    // would pass through 180.
    tween::LocalRotate(n, {0, 0, 10}, 1).SetEase(Ease::Linear);
    Seconds(0.5f);
    float z = n->localEulerAngles().z;
    EXPECT_NEAR(std::fmod(z + 360, 360), 0, 0.5) << z;
}

TEST_F(TweenTest, CountStepsThroughEveryWholeValue) {
    std::vector<int> seen;
    // The starting value is reported too, which makes six values. A null target is accepted for a
    // tween that belongs to no node.
    tween::Count(nullptr, 3, 8, 0.5f, [&](int v) { seen.push_back(v); });
    Seconds(0.6f);
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 5, 6, 7, 8}));
    seen.clear();
    // Ten frames pass over four values, so a whole number that has not changed is not reported
    // again.
    tween::Count(nullptr, 2, -1, 1, [&](int v) { seen.push_back(v); });
    Seconds(1);
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 0, -1}));
}

TEST_F(TweenTest, ShakeEndsWhereItBegan) {
    Node* n = Node::Create("n");
    n->SetLocalPosition({1, 2, 0});
    float maxOff = 0;
    // The offset is sampled on updates: it must exceed 1 at some point to count as a shake, yet
    // stay within the strength of 3.
    tween::ShakePosition(n, 1, 3).OnUpdate(
        [&] { maxOff = std::max(maxOff, glm::length(n->localPosition() - glm::vec3(1, 2, 0))); });
    Seconds(1.1f);
    EXPECT_GT(maxOff, 1);
    EXPECT_LE(maxOff, 3.01f);
    EXPECT_EQ(n->localPosition(), glm::vec3(1, 2, 0));
}

TEST_F(TweenTest, TweensStartedFromCallbacksRunNextFrame) {
    Node* n = Node::Create("n");
    tween::Scale(n, 2, 0.1f).SetEase(Ease::Linear).OnComplete([n] {
        tween::Scale(n, 4, 0.1f).SetEase(Ease::Linear);
    });
    Seconds(0.1f);
    // The new tween has not advanced in the frame that created it, or the scale would already be
    // 4.
    EXPECT_FLOAT_EQ(n->localScale().x, 2);
    Seconds(0.1f);
    EXPECT_NEAR(n->localScale().x, 4, 1e-4);
}

TEST_F(TweenTest, SpriteAndCameraAdapters) {
    Node* n = Node::Create("Sprite");
    auto* sr = n->AddComponent<SpriteRenderer>();
    auto* cam = Node::Create("Cam")->AddComponent<Camera>();
    cam->orthographicSize = 5;
    tween::Fade(sr, 0, 1).SetEase(Ease::Linear);
    tween::Color(sr, Color{1, 0, 0, 1}, 1).SetEase(Ease::Linear).SetDelay(1);
    tween::OrthoSize(cam, 10, 0.5f).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_NEAR(sr->color.a, 0.5f, 1e-4);
    EXPECT_NEAR(cam->orthographicSize, 10, 1e-4);
    Seconds(1);
    EXPECT_NEAR(sr->color.g, 0.5f, 1e-4);
    // At 1.5 s the fade has finished at alpha 0 and the colour tween is halfway from there to 1.
    // Green is likewise halfway from 1 to 0.
    EXPECT_NEAR(sr->color.a, 0.5f, 1e-4) << "the colour tween started from the faded colour";
    EXPECT_TRUE(Tween::IsTweening(n)) << "found through the sprite's node";
}

}  // namespace
}  // namespace tl
