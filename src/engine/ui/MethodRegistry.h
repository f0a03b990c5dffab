#pragma once
// MethodRegistry: component methods that prefab JSON may wire to UI events by name.
//
//     // ShopView.cpp
//     TL_REGISTER_METHOD(ShopView, Show);        // void Show()
//     TL_REGISTER_METHOD(ShopView, SelectTab);   // void SelectTab(int)
//     // prefab: "onClick": "@Canvas/Shop:ShopView.Show"
//
// A method takes nothing or one bool, int, float or std::string: the event's own value (a slider's value,
// a toggle's state) or the fixed "arg" written beside the call.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace tl {

class Component;

using MethodArg = std::variant<std::monostate, bool, int, float, std::string>;

class MethodRegistry {
public:
    using Invoker = std::function<void(Component*, const MethodArg&)>;
    struct Entry {
        std::string name;  // "Type.Method"
        Invoker invoke;
    };
    static bool Add(std::string name, Invoker invoke);
    static const Entry* Find(std::string_view typeDotMethod);

    template <class T, class R, class... A>
    static bool AddMethod(const char* type, const char* method, R (T::*fn)(A...)) {
        static_assert(sizeof...(A) <= 1, "a UI event method takes at most one argument");
        return Add(std::string(type) + "." + method, [fn](Component* c, const MethodArg& arg) {
            auto* t = dynamic_cast<T*>(c);
            if (!t) return;
            if constexpr (sizeof...(A) == 0)
                (t->*fn)();
            else
                (t->*fn)(ArgAs<std::decay_t<A>...>(arg));
        });
    }

    // Whole numbers without decimals, others with two ("42", "0.75").
    static std::string FormatNumber(float f);

    template <class V>
    static V ArgAs(const MethodArg& a) {
        if constexpr (std::is_same_v<V, std::string>) {
            if (auto* s = std::get_if<std::string>(&a)) return *s;
            if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
            if (auto* f = std::get_if<float>(&a)) return FormatNumber(*f);
            if (auto* b = std::get_if<bool>(&a)) return *b ? "true" : "false";
            return {};
        } else {
            if (auto* b = std::get_if<bool>(&a)) return static_cast<V>(*b);
            if (auto* i = std::get_if<int>(&a)) return static_cast<V>(*i);
            if (auto* f = std::get_if<float>(&a)) return static_cast<V>(*f);
            if (auto* s = std::get_if<std::string>(&a)) return static_cast<V>(std::atof(s->c_str()));
            return V{};
        }
    }
};

#define TL_REGISTER_METHOD(T, M) \
    [[maybe_unused]] static const bool tl_method_##T##_##M = ::tl::MethodRegistry::AddMethod<T>(#T, #M, &T::M)

}  // namespace tl
