#pragma once
// UIEvent<Args...>: a control's event (a button's onClick, a slider's onValueChanged). It calls C++
// listeners and the calls wired in prefab JSON:
//
//     "onClick": "@Canvas/Shop:ShopView.Show"
//     "onClick": [{"call": "@Canvas/Shop:ShopView.SelectTab", "arg": 2}, "@Sfx:SoundPlayer.Click"]
//
// Copying an event (Instantiate) copies the wired calls, not the C++ listeners.
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/MethodRegistry.h"

namespace tl {

class UIEventBase {
public:
    struct Call {
        Ref<Component> target;
        std::string method;  // "Type.Method"
        MethodArg arg;       // monostate: pass the event's own value
    };
    std::vector<Call> calls;

protected:
    void InvokeCalls(const MethodArg& eventArg) const;
};

template <class... A>
class UIEvent : public UIEventBase {
public:
    using Listener = std::function<void(A...)>;
    UIEvent() = default;
    UIEvent(const UIEvent& o) : UIEventBase(o) {}
    UIEvent& operator=(const UIEvent& o) {
        calls = o.calls;
        return *this;
    }

    int AddListener(Listener fn) {
        listeners_.push_back({++nextId_, std::move(fn)});
        return nextId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(A... args) {
        auto copy = listeners_;  // a listener may add or remove listeners
        for (auto& l : copy) l.second(args...);
        InvokeCalls(ToArg(args...));
    }

private:
    static MethodArg ToArg() { return {}; }
    template <class V>
    static MethodArg ToArg(const V& v) {
        if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int> || std::is_same_v<V, float> ||
                      std::is_same_v<V, std::string>)
            return MethodArg(v);
        else
            return {};
    }
    template <class V, class W, class... R>
    static MethodArg ToArg(const V&, const W&, const R&...) {
        return {};
    }
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 0;
};

void ReadEventCalls(const Json& j, UIEventBase& e, LoadContext& ctx);
void WriteEventCalls(Json& j, const UIEventBase& e);

template <class... A>
struct FieldIO<UIEvent<A...>> {
    static void Read(const Json& j, UIEvent<A...>& v, LoadContext& ctx) { ReadEventCalls(j, v, ctx); }
    static void Write(Json& j, const UIEvent<A...>& v) { WriteEventCalls(j, v); }
};

template <class... A>
struct FieldRemap<UIEvent<A...>> {
    static constexpr bool kHasRefs = true;
    static void Remap(UIEvent<A...>& v, const RemapContext& m) {
        for (auto& c : v.calls)
            if (Object* o = c.target.object()) c.target.handle = m.Map(o)->handle();
    }
};

}  // namespace tl
