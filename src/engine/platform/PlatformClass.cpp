/*
 * Keeps one table from class name to static methods and runs calls against it. A handle stores
 * just the name, so each call looks the class up afresh and sees what is registered at that
 * moment.
 */
#include "engine/platform/PlatformClass.h"

#include "engine/core/Log.h"

namespace tl {
namespace {

// Built on first use, so a static initializer in another source file can register a class whatever
// the initialization order.
std::map<std::string, PlatformClass::Methods, std::less<>>& Classes() {
    static std::map<std::string, PlatformClass::Methods, std::less<>> classes;
    return classes;
}

}  // namespace

PlatformClass::Methods PlatformClass::Register(std::string className, Methods methods) {
    auto& classes = Classes();
    Methods previous;
    if (auto it = classes.find(className); it != classes.end()) {
        previous = std::move(it->second);
        classes.erase(it);
    }
    // The old entry is already erased, so with no methods the class stays unknown, and handles
    // found earlier log an error when called.
    if (!methods.empty()) classes.emplace(std::move(className), std::move(methods));
    return previous;
}

bool PlatformClass::Exists(std::string_view className) { return Classes().contains(className); }

PlatformClass PlatformClass::Find(std::string_view className) {
    if (!Exists(className)) return PlatformClass();
    return PlatformClass(std::string(className));
}

PlatformValue PlatformClass::CallStaticArgs(std::string_view method, const PlatformArgs& args) const {
    auto& classes = Classes();
    auto cls = classes.find(name_);
    if (cls == classes.end()) {
        LogError("PlatformClass: no class '" + name_ + "' on this platform; check PlatformClass::Find first");
        return {};
    }
    auto m = cls->second.find(method);
    if (m == cls->second.end()) {
        LogError("PlatformClass: class '" + name_ + "' has no static method '" + std::string(method) + "'");
        return {};
    }
    // A copy: the method may re-register its own class.
    StaticMethod fn = m->second;
    return fn(args);
}

}  // namespace tl
