#pragma once
// PlatformMessages: text messages from the device's own code to a named scene node. The platform may
// send from any thread; the engine delivers on the main thread at the start of the next frame (its
// Input phase), calling the named method on every component of the node whose type registered it.
//
// A component type registers its message methods in its .cpp:
//     TL_REGISTER_MESSAGE(SDK, HandleRewardVideo);   // void SDK::HandleRewardVideo(const std::string&)
//
// Like the phone's engine, the node is looked up by name among the active nodes of the loaded scenes
// (the persistent ones included); a message for a missing node or method is logged and dropped.
#include <functional>
#include <string>
#include <type_traits>

namespace tl {

class Component;

class PlatformMessages {
public:
    struct Message {
        std::string node;
        std::string method;
        std::string text;
    };

    // Any thread.
    static void Send(std::string nodeName, std::string method, std::string text = {});
    static size_t Pending();

    // Main thread: delivers what was queued before the call; messages sent by the handlers wait for the
    // next delivery. Returns how many messages reached a method. The frame calls this itself.
    static size_t Deliver();
    // Drops every queued message (tests, shutdown).
    static void Clear();

    using Invoker = std::function<bool(Component*, const std::string&)>;
    // Invoker returns false when the component is not of its type.
    static bool AddReceiver(const char* method, Invoker invoker);

    template <class T>
    static bool AddReceiver(const char* method, void (T::*fn)(const std::string&)) {
        static_assert(std::is_base_of_v<Component, T>, "message receivers are components");
        return AddReceiver(method, [fn](Component* c, const std::string& text) {
            auto* t = dynamic_cast<T*>(c);
            if (!t) return false;
            (t->*fn)(text);
            return true;
        });
    }
};

#define TL_REGISTER_MESSAGE(T, Method)                             \
    [[maybe_unused]] static const bool tl_message_##T##_##Method = \
        ::tl::PlatformMessages::AddReceiver<T>(#Method, &T::Method)

}  // namespace tl
