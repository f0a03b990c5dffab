#pragma once
// PlatformClass: a handle to a class of the device's own code (on a phone, a Java class reached through
// the engine's Java bridge), whose static methods the game calls by name with simple arguments.
//
//     PlatformClass ads = PlatformClass::Find("AdActivity");
//     if (ads) ads.CallStatic("setBannerShow", true);
//
// Platforms (and desktop stand-ins) register their classes by name. Main thread only: a call runs the
// method synchronously, as a call through the Java bridge does.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/PlatformValue.h"

namespace tl {

class PlatformClass {
public:
    using StaticMethod = std::function<PlatformValue(const PlatformArgs& args)>;
    using Methods = std::map<std::string, StaticMethod, std::less<>>;

    // Makes `methods` the static methods of the class `className` and returns the ones it had before
    // (empty when it was unknown). Registering no methods removes the class.
    static Methods Register(std::string className, Methods methods);
    static bool Exists(std::string_view className);

    // An empty handle (false) when this platform has no such class.
    static PlatformClass Find(std::string_view className);

    PlatformClass() = default;
    explicit operator bool() const { return !name_.empty(); }
    const std::string& name() const { return name_; }

    // Calls a static method; an unknown method (or a class removed since Find) logs an error and gives
    // nothing, as the Java bridge reports a missing method without stopping the game.
    PlatformValue CallStaticArgs(std::string_view method, const PlatformArgs& args) const;
    template <class... A>
    PlatformValue CallStatic(std::string_view method, A&&... args) const {
        return CallStaticArgs(method, PlatformArgs{PlatformValue(std::forward<A>(args))...});
    }

private:
    explicit PlatformClass(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

}  // namespace tl
