/*
 * Holds the one list of layer names, where a name's position is its back-to-front index.
 */
#include "engine/render/SortingLayers.h"

#include "engine/core/Log.h"

namespace tl {
namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> l{"Default"};
    return l;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    bool hasDefault = false;
    for (auto& n : names) hasDefault |= n == "Default";
    // A list without Default gets it at the back: {"A", "B"} becomes {"Default", "A", "B"}.
    if (!hasDefault) names.insert(names.begin(), "Default");
    List() = std::move(names);
}

int SortingLayers::IndexOf(std::string_view name) {
    auto& l = List();
    if (name.empty()) name = "Default";
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i] == name) return static_cast<int>(i);
    // The name is added below, so the next lookup finds it and does not warn again.
    LogWarning("sorting layer '" + std::string(name) + "' was not defined; it draws above the others");
    l.emplace_back(name);
    return static_cast<int>(l.size() - 1);
}

const std::vector<std::string>& SortingLayers::Names() { return List(); }

}  // namespace tl
