/*
 * Holds two tables for the whole program: component factories, filled by registration statics and
 * looked up by type name, and 32 layer names that can be redefined at run time.
 */
#include "engine/core/Registry.h"

#include <array>
#include <map>

#include "engine/core/Component.h"

namespace tl {
namespace {
// Built on first use, so Add works from another file's static initialiser whatever order those run
// in. std::less<> lets find take a string_view without making a string.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Map() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> m;
    return m;
}
std::array<std::string, 32>& LayerNames() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

bool ComponentRegistry::Add(const char* name, Factory f) {
    // A repeated name replaces the earlier factory.
    Map()[name] = f;
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    auto it = Map().find(name);
    return it == Map().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view name) { return Map().find(name) != Map().end(); }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> v;
    for (auto& [k, f] : Map()) v.push_back(k);
    return v;
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots such as 3 are skipped, so an empty name gives -1, not 3.
    auto& n = LayerNames();
    for (size_t i = 0; i < n.size(); ++i)
        if (!n[i].empty() && n[i] == name) return static_cast<int>(i);
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? LayerNames()[layer] : std::string();
}

void Layers::Define(int layer, std::string name) {
    if (layer >= 0 && layer < 32) LayerNames()[layer] = std::move(name);
}

}  // namespace tl
