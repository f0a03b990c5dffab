#include "engine/ui/MethodRegistry.h"
#include "engine/core/Node.h"

#include <map>

namespace tl {
namespace {
std::map<std::string, MethodRegistry::Entry, std::less<>>& Table() {
    static std::map<std::string, MethodRegistry::Entry, std::less<>> t;
    return t;
}
}  // namespace

bool MethodRegistry::Add(std::string name, Invoker invoke) {
    auto& t = Table();
    t[name] = Entry{name, std::move(invoke)};
    return true;
}

const MethodRegistry::Entry* MethodRegistry::Find(std::string_view name) {
    auto& t = Table();
    auto it = t.find(name);
    return it == t.end() ? nullptr : &it->second;
}

}  // namespace tl
