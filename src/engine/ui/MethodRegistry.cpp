/*
 * Keeps one process-wide table from a "Type.Method" name to its invoker, filled by Add and read by
 * Find, and formats numbers for string arguments.
 */
#include "engine/ui/MethodRegistry.h"
#include "engine/core/Node.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace tl {
namespace {
std::map<std::string, MethodRegistry::Entry, std::less<>>& Table() {
    // Function-local, so the table exists as soon as a static initialiser in another source file
    // calls Add.
    static std::map<std::string, MethodRegistry::Entry, std::less<>> t;
    return t;
}
}  // namespace

bool MethodRegistry::Add(std::string name, Invoker invoke) {
    auto& t = Table();
    // A name added twice keeps the later invoker.
    t[name] = Entry{name, std::move(invoke)};
    return true;
}

std::string MethodRegistry::FormatNumber(float f) {
    char buf[32];
    // The tolerance absorbs float error: 2.99999 prints as "3", while 0.75 keeps its decimals.
    if (std::abs(f - std::round(f)) < 1e-4f)
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(std::llround(f)));
    else
        std::snprintf(buf, sizeof buf, "%.2f", f);
    return buf;
}

const MethodRegistry::Entry* MethodRegistry::Find(std::string_view name) {
    auto& t = Table();
    auto it = t.find(name);
    return it == t.end() ? nullptr : &it->second;
}

}  // namespace tl
