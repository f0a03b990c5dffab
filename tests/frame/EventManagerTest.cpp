/*
 * Checks how EventManager keeps listeners under a string key and calls them in the order they were
 * added. A test adds listeners as an object with a method or as a lambda whose token removes it,
 * dispatches with InvokeEvent and compares the names collected in log. Several tests change the
 * list from inside a listener, which affects the dispatch in progress because no copy of the list
 * is taken. The manager is a singleton shared by the tests, so the fixture's key is removed after
 * each one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/EventKeys.h"
#include "frame/EventManager.h"

namespace tl {
namespace {

// A listener in the style of the counters: joins and leaves with its own method.
struct Counter {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnRefresh(const std::any&) { log->push_back(name); }
    void OnOther(const std::any&) { log->push_back(name + "-other"); }
};

class EventManagerTest : public ::testing::Test {
protected:
    // Listeners point at the test's own log and counters, so none may stay behind in the singleton
    // for a later dispatch.
    void TearDown() override { events.RemoveKey(key); }
    EventManager& events = EventManager::Single();
    std::string key = "test_event";
    std::vector<std::string> log;
};

TEST_F(EventManagerTest, KeysAreTheirNames) {
    EXPECT_STREQ(EventKeys::refresh_money, "refresh_money");
    EXPECT_STREQ(EventKeys::change_role, "change_role");
    EXPECT_STREQ(EventKeys::change_ship, "change_ship");
}

// Dispatching to an unknown key is quiet and does not create the key as a side effect.
TEST_F(EventManagerTest, NobodyListeningIsSilent) {
    events.InvokeEvent("nobody_listens", 5);
    EXPECT_FALSE(events.HasKey("nobody_listens"));
}

// A listener is identified by object and method together, so a's other method and b's same method
// both stay. Removing again, or under an unknown key, changes nothing.
TEST_F(EventManagerTest, RemovalBySameObjectAndMethod) {
    Counter a{&log, "a"}, b{&log, "b"};
    events.AddListener(key, &a, &Counter::OnRefresh);
    events.AddListener(key, &a, &Counter::OnOther);
    events.AddListener(key, &b, &Counter::OnRefresh);
    events.RemoveListener(key, &a, &Counter::OnRefresh);
    events.InvokeEvent(key);
    EXPECT_EQ(log, (std::vector<std::string>{"a-other", "b"})) << "only that object's that method left";
    events.RemoveListener(key, &a, &Counter::OnRefresh);
    events.RemoveListener("no_such_key", &a, &Counter::OnRefresh);
    EXPECT_EQ(events.ListenerCount(key), 2u);
}

TEST_F(EventManagerTest, EnableDisableEnableIsCalledOnce) {
    Counter c{&log, "c"};
    events.AddListener(key, &c, &Counter::OnRefresh);
    events.RemoveListener(key, &c, &Counter::OnRefresh);
    events.AddListener(key, &c, &Counter::OnRefresh);
    events.InvokeEvent(key);
    EXPECT_EQ(log, std::vector<std::string>{"c"});
    events.AddListener(key, &c, &Counter::OnRefresh);
    events.InvokeEvent(key);
    // One call from the first dispatch plus two from the second, as c is now listed twice.
    EXPECT_EQ(log.size(), 3u) << "no duplicate check: added twice, called twice";
    events.RemoveListener(key, &c, &Counter::OnRefresh);
    EXPECT_EQ(events.ListenerCount(key), 1u) << "one entry per removal";
}

TEST_F(EventManagerTest, ListenerRemovingItselfSkipsTheNextOneThisTime) {
    // Declared before AddListener so that the lambda can capture it by reference. By the time of
    // the dispatch it holds the token.
    EventManager::Token a = 0;
    a = events.AddListener(key, [&](const std::any&) {
        log.push_back("A");
        events.RemoveListener(key, a);
    });
    events.AddListener(key, [&](const std::any&) { log.push_back("B"); });
    // A at index 0 removes itself and B slides into its place. The loop then moves on to index 1,
    // finds the end, and B is missed until the next dispatch.
    events.InvokeEvent(key);
    EXPECT_EQ(log, std::vector<std::string>{"A"});
    events.InvokeEvent(key);
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
    events.RemoveKey(key);
    events.AddListener(key, [&](const std::any&) { log.push_back("only"); });
    // A null callback still yields a token that can be handed back, and removing it must not take
    // the "only" listener along.
    events.RemoveListener(key, events.AddListener(key, nullptr));
    EXPECT_EQ(events.ListenerCount(key), 1u);
}

// The loop checks the current length of the list, so an entry appended while it runs is still
// reached. The size check adds "late" just once; adding on every call would make the list grow
// with each dispatch.
TEST_F(EventManagerTest, ListenerAddedDuringDispatchIsCalledInTheSameDispatch) {
    events.AddListener(key, [&](const std::any&) {
        log.push_back("first");
        if (log.size() == 1) events.AddListener(key, [&](const std::any&) { log.push_back("late"); });
    });
    events.InvokeEvent(key);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST_F(EventManagerTest, ArgumentReachesListenersAndErrorsEndTheDispatch) {
    events.AddListener(key, [&](const std::any& arg) {
        // Without an argument the listener receives an empty std::any, and any_cast<int> on that
        // would throw. The cast also needs the exact type int.
        log.push_back(arg.has_value() ? std::to_string(std::any_cast<int>(arg)) : "none");
    });
    events.AddListener(key, [&](const std::any&) { throw std::runtime_error("listener failed"); });
    events.AddListener(key, [&](const std::any&) { log.push_back("never"); });
    // The exception leaves InvokeEvent, so the third listener is not reached. The listeners stay
    // registered, and the second dispatch takes the same path.
    EXPECT_THROW(events.InvokeEvent(key, 3), std::runtime_error);
    EXPECT_THROW(events.InvokeEvent(key), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"3", "none"}));
}

// The key outlives its last listener: HasKey stays true with a count of 0 until RemoveKey is
// called.
TEST_F(EventManagerTest, RemovingTheLastListenerKeepsTheKey) {
    auto t = events.AddListener(key, [](const std::any&) {});
    events.RemoveListener(key, t);
    EXPECT_TRUE(events.HasKey(key));
    EXPECT_EQ(events.ListenerCount(key), 0u);
    events.RemoveKey(key);
    EXPECT_FALSE(events.HasKey(key));
}

}  // namespace
}  // namespace tl
