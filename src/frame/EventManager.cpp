/*
 * Keeps each key's listeners in a vector and calls them one by one on the raiser's own stack, so
 * InvokeEvent returns once they have all run. Both ways of subscribing end in Add, and both ways
 * of removing end in RemoveFirst with a different match test. The table has no lock, so its users
 * must stay on one thread.
 */
#include "frame/EventManager.h"

namespace tl {

EventManager& EventManager::Single() {
    static EventManager manager;
    return manager;
}

void EventManager::Add(const std::string& key, Listener listener) {
    EventDic[key].push_back(std::make_shared<Listener>(std::move(listener)));
}

EventManager::Token EventManager::AddListener(const std::string& key, Callback call) {
    Listener l;
    l.call = std::move(call);
    // Tokens count up from 1, which leaves 0 to mark object-and-method listeners; their
    // RemoveListener tests for it.
    l.token = nextToken_++;
    Token token = l.token;
    Add(key, std::move(l));
    return token;
}

void EventManager::RemoveListener(const std::string& key, Token token) {
    RemoveFirst(key, [&](const Listener& l) { return l.token == token; });
}

void EventManager::RemoveFirst(const std::string& key, const std::function<bool(const Listener&)>& match) {
    auto it = EventDic.find(key);
    if (it == EventDic.end()) return;
    auto& list = it->second;
    for (auto l = list.begin(); l != list.end(); ++l) {
        if (match(**l)) {
            // The erase invalidates the iterator, so the walk stops here. An emptied list keeps
            // its key: HasKey stays true until RemoveKey.
            list.erase(l);
            return;
        }
    }
}

void EventManager::InvokeEvent(const std::string& key, const std::any& arg) {
    for (size_t i = 0;; ++i) {
        // Looked up afresh each time: listeners may change this list or the table while we walk it.
        auto it = EventDic.find(key);
        if (it == EventDic.end() || i >= it->second.size()) return;
        std::shared_ptr<Listener> listener = it->second[i];
        if (listener->call) listener->call(arg);
    }
}

void EventManager::RemoveKey(const std::string& key) { EventDic.erase(key); }

size_t EventManager::ListenerCount(const std::string& key) const {
    auto it = EventDic.find(key);
    return it == EventDic.end() ? 0 : it->second.size();
}

}  // namespace tl
