/*
 * Loads, saves and runs the calls that prefab JSON wires to an event. ReadEventCalls turns each
 * entry into a target reference, a method key and an optional argument. InvokeCalls later looks
 * the key up in MethodRegistry and runs it on the target, skipping entries whose target is gone.
 */
#include "engine/ui/UIEvent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace tl {

void UIEventBase::InvokeCalls(const MethodArg& eventArg) const {
    // Runs over a copy, because a called method may change the event's own list.
    auto copy = calls;
    for (auto& c : copy) {
        Component* target = c.target.get();
        if (!target) continue;  // wired to something destroyed since
        const auto* entry = MethodRegistry::Find(c.method);
        if (!entry) {
            LogError("UI event: no method " + c.method + " is registered");
            continue;
        }
        // An argument wired in the prefab wins over the value the event carries.
        entry->invoke(target, std::holds_alternative<std::monostate>(c.arg) ? eventArg : c.arg);
    }
}

namespace {

void ReadOne(const Json& j, UIEventBase::Call& call, LoadContext& ctx) {
    const Json* text = &j;
    if (j.is_object()) {
        auto it = j.find("call");
        if (it == j.end()) return ctx.Error("an event call object needs \"call\": \"@Path:Type.Method\"");
        text = &*it;
        if (auto a = j.find("arg"); a != j.end()) {
            if (a->is_boolean())
                call.arg = a->get<bool>();
            else if (a->is_number_integer())
                call.arg = a->get<int>();
            else if (a->is_number())
                call.arg = a->get<float>();
            else if (a->is_string())
                call.arg = a->get<std::string>();
            else
                return ctx.Error("an event call's \"arg\" is a bool, number or text");
        }
    }
    if (!text->is_string()) return ctx.Error("an event call is \"@Path:Type.Method\"");
    std::string s = text->get<std::string>();
    // The last colon and last dot split the text, so the path may contain dots.
    // "@Canvas/Shop:ShopView.Show" gives the type ShopView, the method key "ShopView.Show" and the
    // reference "@Canvas/Shop:ShopView".
    auto colon = s.rfind(':');
    auto dot = s.rfind('.');
    if (s.empty() || s[0] != '@' || colon == std::string::npos || dot == std::string::npos || dot < colon)
        return ctx.Error("an event call is \"@Path:Type.Method\", got \"" + s + "\"");
    std::string type = s.substr(colon + 1, dot - colon - 1);
    call.method = type + "." + s.substr(dot + 1);
    if (!MethodRegistry::Find(call.method))
        return ctx.Error("no method " + call.method + " is registered for UI events (TL_REGISTER_METHOD)");
    // The reference is filled in later through call.target, so the call must stay at the same
    // address until then.
    ctx.DeferRef(call.target, Json(s.substr(0, dot)), &CastRefTarget<Component>, "component");
}

}  // namespace

void ReadEventCalls(const Json& j, UIEventBase& e, LoadContext& ctx) {
    // Loading replaces the calls already there, and null leaves the event with none.
    e.calls.clear();
    if (j.is_null()) return;
    if (j.is_array()) {
        e.calls.resize(j.size());  // sized first: pending references point into the vector
        for (size_t i = 0; i < j.size(); ++i) ReadOne(j[i], e.calls[i], ctx);
    } else {
        e.calls.resize(1);
        ReadOne(j, e.calls[0], ctx);
    }
}

void WriteEventCalls(Json& j, const UIEventBase& e) {
    j = Json::array();
    for (auto& c : e.calls) {
        std::string ref = DescribeRef(c.target);
        auto dot = c.method.find('.');
        // Adds the method name with its dot to the described target: "ShopView.Show" contributes
        // ".Show".
        j.push_back(ref + (dot == std::string::npos ? "" : c.method.substr(dot)));
    }
}

}  // namespace tl
