/*
 * Carries text messages from other threads to components. Send queues under a lock, and Deliver
 * takes the whole queue and hands each message to the named node's components through the invokers
 * registered for that method. The queue is guarded by its mutex; the receiver table has no lock.
 */
#include "engine/platform/PlatformMessages.h"

#include <map>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace tl {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<PlatformMessages::Message> messages;
};

Queue& Q() {
    static Queue q;
    return q;
}

std::map<std::string, std::vector<PlatformMessages::Invoker>, std::less<>>& Receivers() {
    static std::map<std::string, std::vector<PlatformMessages::Invoker>, std::less<>> r;
    return r;
}

bool DeliverOne(const PlatformMessages::Message& m) {
    Node* node = Node::FindInScenes(m.node);
    if (!node) {
        LogWarning("Platform message " + m.method + " dropped: no active node named '" + m.node + "'");
        return false;
    }
    // Looked up once for all components; a handler that registers further methods leaves this
    // iterator valid, as map insertion does not move entries.
    auto it = Receivers().find(m.method);
    // Refs: a handler may add or destroy components of the node.
    std::vector<Ref<Component>> targets;
    for (auto& c : node->components()) targets.emplace_back(c.get());
    bool received = false;
    if (it != Receivers().end()) {
        for (auto& ref : targets) {
            for (auto& invoke : it->second) {
                Component* c = ref.get();
                if (c && invoke(c, m.text)) {
                    received = true;
                    // The first invoker that accepts a component ends the search for it, so one
                    // component gets the message at most once per delivery, while its siblings
                    // still get theirs.
                    break;
                }
            }
        }
    }
    if (!received)
        LogWarning("Platform message " + m.method + " dropped: no component of '" + m.node +
                   "' has that message method (TL_REGISTER_MESSAGE)");
    return received;
}

}  // namespace

void PlatformMessages::Send(std::string nodeName, std::string method, std::string text) {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    q.messages.push_back({std::move(nodeName), std::move(method), std::move(text)});
}

size_t PlatformMessages::Pending() {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    return q.messages.size();
}

size_t PlatformMessages::Deliver() {
    std::vector<Message> batch;
    {
        auto& q = Q();
        std::lock_guard lock(q.mutex);
        // The swap empties the queue and the lock ends with this block. Handlers then run
        // unlocked, so one may call Send, which would otherwise lock the same mutex twice.
        batch.swap(q.messages);
    }
    size_t delivered = 0;
    // Adds 0 or 1 per message: one that reaches three components still counts once.
    for (auto& m : batch) delivered += DeliverOne(m);
    return delivered;
}

void PlatformMessages::Clear() {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    q.messages.clear();
}

bool PlatformMessages::AddReceiver(const char* method, Invoker invoker) {
    Receivers()[method].push_back(std::move(invoker));
    return true;
}

}  // namespace tl
