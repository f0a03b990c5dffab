#pragma once
// EventManager: synchronous publish and subscribe by string key.
//
// Listeners take one std::any argument (empty for "nothing"). Two ways to subscribe:
//   - object and method:  AddListener(key, this, &Counter::OnRefresh);
//                         RemoveListener(key, this, &Counter::OnRefresh);
//     The pair (object, method) is the listener's identity, so removal needs nothing stored.
//   - a plain callback:   auto token = AddListener(key, [](const std::any&) { ... });
//                         RemoveListener(key, token);
// Nothing checks for duplicates: a listener added twice is called twice and removed one at a time.
//
// Dispatch walks the list by index and re-reads its length before every call: a listener added
// during dispatch is called in the same dispatch; removing one during dispatch shifts the later ones
// down, so the entry right after it is skipped this time. An exception from a listener ends the
// dispatch and reaches the raiser.
#include <any>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace tl {

class EventManager {
public:
    using Callback = std::function<void(const std::any&)>;
    using Token = uint64_t;

    struct Listener {
        Callback call;
        const void* object = nullptr;  // with `method`: the subscribing object
        std::type_index type = typeid(void);
        unsigned char method[2 * sizeof(void*)] = {};
        Token token = 0;
        bool SameMethod(const Listener& o) const {
            return object == o.object && type == o.type && std::memcmp(method, o.method, sizeof method) == 0;
        }
    };

    static EventManager& Single();

    template <class T>
    void AddListener(const std::string& key, T* object, void (T::*method)(const std::any&)) {
        Add(key, Bind(object, method));
    }
    template <class T>
    void RemoveListener(const std::string& key, T* object, void (T::*method)(const std::any&)) {
        Listener probe = Bind(object, method);
        RemoveFirst(key, [&](const Listener& l) { return l.token == 0 && l.SameMethod(probe); });
    }
    Token AddListener(const std::string& key, Callback call);
    void RemoveListener(const std::string& key, Token token);

    void InvokeEvent(const std::string& key, const std::any& arg = {});
    void RemoveKey(const std::string& key);

    // Listeners now in the key's list (0 when the key has none).
    size_t ListenerCount(const std::string& key) const;
    bool HasKey(const std::string& key) const { return EventDic.count(key) != 0; }

    // Key to listeners in the order added; entries are shared so a running listener survives its removal.
    std::map<std::string, std::vector<std::shared_ptr<Listener>>> EventDic;

private:
    template <class T>
    static Listener Bind(T* object, void (T::*method)(const std::any&)) {
        static_assert(sizeof(method) <= sizeof(Listener::method), "member pointer too large");
        Listener l;
        l.object = object;
        l.type = typeid(T);
        std::memcpy(l.method, &method, sizeof(method));
        l.call = [object, method](const std::any& a) { (object->*method)(a); };
        return l;
    }
    void Add(const std::string& key, Listener listener);
    void RemoveFirst(const std::string& key, const std::function<bool(const Listener&)>& match);
    Token nextToken_ = 1;
};

}  // namespace tl
