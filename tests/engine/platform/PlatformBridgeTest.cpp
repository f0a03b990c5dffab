// Static calls into platform classes, and platform messages delivered to components between frames.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/platform/PlatformClass.h"
#include "engine/platform/PlatformMessages.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

// Checks both directions of the platform bridge: static calls to registered method tables, and
// text messages queued for components by node name. Messages wait in a queue until Deliver runs,
// either called directly or at the start of a frame. Listener components write their pings and
// updates through gHeard, which the fixture points at its own list in SetUp and resets to null in
// TearDown, so it does not outlive that list. The message tests compare the list, order included.
std::vector<std::string>* gHeard = nullptr;

class Listener : public Component {
    TL_COMPONENT_TYPE(Listener)
public:
    std::string id = "l";
    std::function<void()> onPing;
    void Update() override {
        if (gHeard) gHeard->push_back(id + ".Update");
    }
    void Ping(const std::string& text) {
        if (gHeard) gHeard->push_back(id + ".Ping(" + text + ")");
        // Kept so a test can compare the thread that ran the handler with the one that called
        // Deliver.
        mainThread = std::this_thread::get_id();
        if (onPing) onPing();
    }
    std::thread::id mainThread;
};
TL_REGISTER_COMPONENT(Listener);
TL_REGISTER_MESSAGE(Listener, Ping);

// Shares the node but not the method: must not be called, must not hide the listener.
class Bystander : public Component {
    TL_COMPONENT_TYPE(Bystander)
};
TL_REGISTER_COMPONENT(Bystander);

class PlatformBridgeTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlatformMessages::Clear();
        gHeard = &heard;
    }
    void TearDown() override {
        PlatformMessages::Clear();
        // An empty table removes the class. A registered handler may capture locals of the test
        // body, so it must not stay registered after the test ends.
        PlatformClass::Register("TestClass", {});
        gHeard = nullptr;
        EngineTest::TearDown();
    }
    // Reuses the node if it is found, so two calls with the same node name put two listeners on
    // it.
    Listener* Make(const std::string& node, const std::string& id) {
        Node* target = Node::FindInScenes(node);
        if (!target) target = Node::Create(node);
        auto* l = target->AddComponent<Listener>();
        l->id = id;
        return l;
    }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
    std::vector<std::string> heard;
};

using V = std::vector<std::string>;

TEST_F(PlatformBridgeTest, StaticCallsReachTheRegisteredMethodWithTheirArguments) {
    EXPECT_FALSE(PlatformClass::Find("TestClass"));
    PlatformArgs got;
    PlatformClass::Register("TestClass", {{"echo", [&](const PlatformArgs& a) -> PlatformValue {
                                               got = a;
                                               return std::string("ok");
                                           }}});
    PlatformClass cls = PlatformClass::Find("TestClass");
    ASSERT_TRUE(cls);
    PlatformValue r = cls.CallStatic("echo", true, 7, std::string("text"), 2.5);
    EXPECT_EQ(r, PlatformValue(std::string("ok")));
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], PlatformValue(true));
    EXPECT_EQ(got[1], PlatformValue(7));
    EXPECT_EQ(got[2], PlatformValue(std::string("text")));
    EXPECT_EQ(got[3], PlatformValue(2.5));
    got.clear();
    cls.CallStatic("echo");
    EXPECT_TRUE(got.empty());
}

TEST_F(PlatformBridgeTest, UnknownMethodsAndRemovedClassesLogAndGiveNothing) {
    PlatformClass::Register("TestClass", {{"a", [](const PlatformArgs&) -> PlatformValue { return 1; }}});
    PlatformClass cls = PlatformClass::Find("TestClass");
    LogCapture log;
    EXPECT_EQ(cls.CallStatic("b"), PlatformValue());
    EXPECT_TRUE(log.Contains("no static method 'b'", LogLevel::Error));

    auto previous = PlatformClass::Register("TestClass", {});
    EXPECT_EQ(previous.size(), 1u) << "the old methods come back so a caller can restore them";
    EXPECT_FALSE(PlatformClass::Exists("TestClass"));
    // The handle was found while the class existed. The call fails now and works again once the
    // methods are put back, so the handle depends on what is registered at the time of the call.
    EXPECT_EQ(cls.CallStatic("a"), PlatformValue());
    EXPECT_TRUE(log.Contains("no class 'TestClass'", LogLevel::Error));

    PlatformClass::Register("TestClass", std::move(previous));
    EXPECT_EQ(cls.CallStatic("a"), PlatformValue(1));
}

TEST_F(PlatformBridgeTest, MessagesArriveAtTheStartOfTheNextFrameOnEveryListenerOfTheNode) {
    Make("Target", "a");
    Node::FindInScenes("Target")->AddComponent<Bystander>();
    Make("Target", "b");
    Make("Other", "o");
    Frames(1);
    Take();

    PlatformMessages::Send("Target", "Ping", "hello");
    EXPECT_TRUE(Take().empty()) << "nothing runs inside Send";
    Frames(1);
    // Pings come before the updates of the same frame. Both listeners hear the message, in the
    // order they were added, though Bystander sits between them; Other's listener gets just its
    // update.
    EXPECT_EQ(Take(), (V{"a.Ping(hello)", "b.Ping(hello)", "a.Update", "b.Update", "o.Update"}));
    Frames(1);
    EXPECT_EQ(Take(), (V{"a.Update", "b.Update", "o.Update"})) << "delivered once";
}

TEST_F(PlatformBridgeTest, MessagesFromAnotherThreadRunOnTheMainThread) {
    Listener* l = Make("Target", "a");
    // Joining first makes sure the message is queued before Pending is read. Deliver is called
    // without a frame, so the log holds no updates.
    std::thread([] { PlatformMessages::Send("Target", "Ping", "from afar"); }).join();
    EXPECT_EQ(PlatformMessages::Pending(), 1u);
    EXPECT_EQ(PlatformMessages::Deliver(), 1u);
    EXPECT_EQ(l->mainThread, std::this_thread::get_id());
    EXPECT_EQ(Take(), (V{"a.Ping(from afar)"}));
}

TEST_F(PlatformBridgeTest, AMessageSentByAHandlerWaitsForTheNextDelivery) {
    Listener* l = Make("Target", "a");
    int pings = 0;
    l->onPing = [&] {
        // Sends once only, or each delivery would queue another message. If Deliver also handled
        // messages queued while it runs, the first call would return 2.
        if (++pings == 1) PlatformMessages::Send("Target", "Ping", "again");
    };
    PlatformMessages::Send("Target", "Ping", "first");
    EXPECT_EQ(PlatformMessages::Deliver(), 1u);
    EXPECT_EQ(pings, 1);
    EXPECT_EQ(PlatformMessages::Deliver(), 1u);
    EXPECT_EQ(pings, 2);
}

TEST_F(PlatformBridgeTest, UndeliverableMessagesAreLoggedAndDropped) {
    Listener* l = Make("Target", "a");
    Node* hidden = Node::Create("Hidden");
    // It has a listener with Ping, so being inactive is the sole reason its message is dropped.
    hidden->AddComponent<Listener>();
    hidden->SetActive(false);
    struct Case {
        const char* node;
        const char* method;
        const char* logged;
    };
    for (const Case& c : {Case{"Nobody", "Ping", "no active node named 'Nobody'"},
                          Case{"Hidden", "Ping", "no active node named 'Hidden'"},
                          Case{"Target", "Pong", "has that message method"}}) {
        LogCapture log;
        PlatformMessages::Send(c.node, c.method, "x");
        // Deliver counts messages that reached a handler, so it returns 0, yet the queue is empty
        // afterwards: a failed message is not kept for a retry.
        EXPECT_EQ(PlatformMessages::Deliver(), 0u) << c.node << "." << c.method;
        EXPECT_TRUE(log.Contains(c.logged, LogLevel::Warning)) << c.node << "." << c.method;
        EXPECT_EQ(PlatformMessages::Pending(), 0u);
    }
    EXPECT_TRUE(Take().empty());
    (void)l;
}

}  // namespace
}  // namespace tl
