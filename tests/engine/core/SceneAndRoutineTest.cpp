// Routines in game and real time, scene loads by index, name and in the background, persistent singletons.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

class Ticker : public Component {
    TL_COMPONENT_TYPE(Ticker)
public:
    std::vector<std::string> events;
};

// Passes through a game-time wait, a next-frame wait and an end-of-frame wait in turn, leaving an
// event after each.
Routine Sequence(Ticker* t) {
    t->events.push_back("start");
    co_await Wait(0.5);
    t->events.push_back("scaled");
    co_await NextFrame();
    t->events.push_back("frame");
    co_await EndOfFrame();
    t->events.push_back("eof");
}

Routine Realtime(Ticker* t) {
    co_await WaitRealtime(0.5);
    t->events.push_back("real");
}

Routine Inner(Ticker* t) {
    co_await Wait(0.1);
    t->events.push_back("inner");
}
// Outer stays suspended until Inner has ended, so "inner" is logged before "outer".
Routine Outer(Ticker* t) {
    co_await Inner(t);
    t->events.push_back("outer");
}

// Each level awaits the next; the deepest waits a frame, or ends at once.
Routine Chain(int depth, bool wait, int* ended) {
    if (depth > 0)
        co_await Chain(depth - 1, wait, ended);
    else if (wait)
        co_await NextFrame();
    // Runs after the await, so the deepest level counts first. Depth 0 counts too, which makes
    // depth + 1 in total.
    ++*ended;
}

class RoutineTest : public test::EngineTest {};

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroRealtimeOnesDoNot) {
    auto* t = Node::Create("t")->AddComponent<Ticker>();
    t->StartRoutine(Sequence(t));
    t->StartRoutine(Realtime(t));
    // StartRoutine runs the body up to its first wait at once, so "start" is there before any
    // frame.
    EXPECT_EQ(t->events, std::vector<std::string>{"start"});
    Time::SetTimeScale(0);
    // 60 frames are one second of real time, enough for the 0.5 s real-time wait, while game time
    // stands still.
    Frames(60);
    EXPECT_EQ(t->events, (std::vector<std::string>{"start", "real"}));
    Time::SetTimeScale(1);
    // The limit of 100 frames turns a wait that never ends into a failed check instead of a hang.
    int frames = 0;
    while (t->events.size() < 3 && frames < 100) Frames(1), ++frames;
    EXPECT_NEAR(frames, 30, 1) << "0.5 s of game time at 60 frames per second";
    EXPECT_EQ(t->events, (std::vector<std::string>{"start", "real", "scaled"}));
    Frames(1);
    EXPECT_EQ(t->events, (std::vector<std::string>{"start", "real", "scaled", "frame", "eof"}))
        << "a next-frame wait resumes one frame later, an end-of-frame wait in the same frame";
}

// Counts down before each wait: from 3 it waits at 2 and at 1, then ends at 0.
Routine FrameByFrame(int* left) {
    while (--*left > 0) co_await NextFrame();
}

// How long a host with an unchanged picture may sleep: up to the earliest timed wait, not at all while
// a routine works frame by frame (tables loading one a frame), and predicate waits do not hold it up.
TEST_F(RoutineTest, AnIdleHostSleepsUntilTheNextWaitEnds) {
    auto* t = Node::Create("t")->AddComponent<Ticker>();
    t->StartRoutine(Realtime(t));
    bool flag = false;
    // The flag comes in as a parameter because parameters are copied into the coroutine's own
    // frame. A capture would live in the lambda object, which is gone after this statement while
    // the routine still waits.
    t->StartRoutine([](bool* f) -> Routine { co_await WaitUntil([f] { return *f; }); }(&flag));
    EXPECT_NEAR(Routines::SecondsToNextTimedWake(), 0.5, 1e-6);
    int left = 3;
    t->StartRoutine(FrameByFrame(&left));
    EXPECT_EQ(Routines::SecondsToNextTimedWake(), 0);
    Frames(3);
    EXPECT_EQ(left, 0);
    // Three frames used up 0.05 s of the half second, and with the frame-by-frame routine finished
    // the timed wait counts again.
    EXPECT_NEAR(Routines::SecondsToNextTimedWake(), 0.5 - 3 / 60.0, 1e-3);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
    auto* t = Node::Create("t")->AddComponent<Ticker>();
    t->StartRoutine(Outer(t));
    Frames(10);
    EXPECT_EQ(t->events, (std::vector<std::string>{"inner", "outer"}));
}

// The scheduler passes control down and back up the chain in turn, so a deep chain needs no deep stack,
// and the awaiting routine goes on in the same frame as the one it awaited ends.
TEST_F(RoutineTest, DeepChainsOfAwaitedRoutinesHandOverWithoutGrowingTheStack) {
    auto* t = Node::Create("t")->AddComponent<Ticker>();
    constexpr int kDepth = 200000;
    int ended = 0;
    // Id 0 means that nothing is left running; a refused start returns it as well.
    EXPECT_EQ(t->StartRoutine(Chain(kDepth, false, &ended)), 0u) << "it ended within the start";
    EXPECT_EQ(ended, kDepth + 1);
    ended = 0;
    // Only the deepest level waits this time, so none has ended yet. One frame then ends the whole
    // chain.
    auto id = t->StartRoutine(Chain(kDepth, true, &ended));
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(Routines::IsRunning(id));
    Frames(1);
    EXPECT_EQ(ended, kDepth + 1);
    EXPECT_FALSE(Routines::IsRunning(id));
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutines) {
    auto* t = Node::Create("t")->AddComponent<Ticker>();
    auto id = t->StartRoutine(Sequence(t));
    EXPECT_TRUE(Routines::IsRunning(id));
    t->node()->SetActive(false);
    EXPECT_FALSE(Routines::IsRunning(id));
    // These frames reach past the 0.5 s wait. That no event follows shows that the routine was
    // dropped, not paused, and reactivating the node below needs a new start.
    Frames(60);
    EXPECT_EQ(t->events, std::vector<std::string>{"start"});
    {
        LogCapture logs;
        EXPECT_EQ(t->StartRoutine(Sequence(t)), 0u) << "an inactive component cannot start routines";
        EXPECT_TRUE(logs.Contains("StartRoutine refused", LogLevel::Warning));
    }
    t->node()->SetActive(true);
    id = t->StartRoutine(Sequence(t));
    Destroy(t->node());
    Frames(1);
    EXPECT_FALSE(Routines::IsRunning(id));
    // The count covers the whole scheduler, so none of this test's earlier starts may linger
    // either.
    EXPECT_EQ(Routines::Count(), 0u);
}

// First instance wins and survives scene changes; later copies destroy themselves.
class Keeper : public Component {
    TL_COMPONENT_TYPE(Keeper)
public:
    static inline Ref<Keeper> Instance;
    static inline int awakes = 0;
    void Awake() override {
        ++awakes;
        if (Instance && Instance.get() != this) {
            // A later copy returns before DontDestroyOnLoad, so it stays in its own scene and
            // leaves Instance pointing at the first.
            Destroy(node());
            return;
        }
        Instance = this;
        SceneManager::DontDestroyOnLoad(node());
    }
};
// The scene files name this component by text, so it must be registered. Ticker and Waiter are
// added from code.
TL_REGISTER_COMPONENT(Keeper);

class Waiter : public Component {
    TL_COMPONENT_TYPE(Waiter)
public:
    static inline bool done = false;
    Routine Go() {
        auto op = SceneManager::LoadSceneAsync("Two");
        // EXPECT works inside a coroutine, while ASSERT would not compile, since it uses a plain
        // return.
        EXPECT_FALSE(op->isDone);
        co_await op;
        done = op->isDone;
    }
};

class SceneTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both scenes hold a Keeper, so loading the second one creates a rival to the first. The
        // names OnlyInOne and OnlyInTwo tell which scene's nodes are present.
        WriteAsset("scenes/One.json", R"({"roots": [{"name": "K", "components": [{"type": "Keeper"}]},
                                                     {"name": "OnlyInOne"}]})");
        WriteAsset("scenes/Two.json", R"({"roots": [{"name": "K", "components": [{"type": "Keeper"}]},
                                                     {"name": "OnlyInTwo"}]})");
        // The position in this list is the build index: One is 0 and Two is 1.
        WriteAsset("scenes/build.json", R"(["One", "Two"])");
        ASSERT_TRUE(SceneManager::LoadBuildListFromAssets());
        // These statics outlive a test, so a Keeper or a count from the one before would spoil the
        // next.
        Keeper::Instance.Reset();
        Keeper::awakes = 0;
        Waiter::done = false;
    }
};

TEST_F(SceneTest, PersistentSingletonKeepsTheFirstInstance) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("One"));
    Keeper* first = Keeper::Instance.get();
    ASSERT_NE(first, nullptr);
    SceneManager::LoadScene(1);
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveScene().name, "Two");
    EXPECT_EQ(SceneManager::ActiveScene().buildIndex, 1);
    // The copy in scene Two did wake, which makes two awakes, but it did not take over Instance.
    EXPECT_EQ(Keeper::awakes, 2);
    EXPECT_EQ(Keeper::Instance.get(), first);
    EXPECT_NE(Node::FindInScenes("OnlyInTwo"), nullptr);
    EXPECT_EQ(Node::FindInScenes("OnlyInOne"), nullptr);
    // After one more frame the copy is gone. Only OnlyInTwo remains as a root, since the
    // persistent Keeper is not counted in the active scene.
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveScene().GetRootNodes().size(), 1u) << "the second Keeper destroyed itself";
}

TEST_F(SceneTest, AsyncLoadCompletesInALaterFrameAndIsAwaitable) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("One"));
    Node* holder = Node::Create("Holder");
    // The holder must outlive the switch, as its routine would stop along with it.
    SceneManager::DontDestroyOnLoad(holder);
    auto* w = holder->AddComponent<Waiter>();
    w->StartRoutine(w->Go());
    EXPECT_EQ(SceneManager::ActiveScene().name, "One");
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveScene().name, "Two") << "read and switched at the end of the next frame";
    EXPECT_FALSE(Waiter::done);
    Frames(1);
    EXPECT_TRUE(Waiter::done) << "the awaiting routine resumes in the frame after the switch";
}

TEST_F(SceneTest, UnknownScenesAreRefusedLoudly) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("One"));
    LogCapture logs;
    EXPECT_FALSE(SceneManager::LoadScene(7));
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    // A refused background load still returns an operation, already done, so a routine awaiting it
    // would not hang.
    EXPECT_TRUE(SceneManager::LoadSceneAsync("Nowhere")->isDone);
    EXPECT_EQ(logs.Count(LogLevel::Error), 3u);
    // A frame runs before the check, so a load that was queued by mistake would show.
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveScene().name, "One");
}

}  // namespace
}  // namespace tl
