#pragma once
// Component types by name, for prefab and scene files. In the type's .cpp: TL_REGISTER_COMPONENT(ShopView);
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

class Component;

class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();
    static bool Add(const char* name, Factory factory);
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
};

#define TL_REGISTER_COMPONENT(T)                           \
    [[maybe_unused]] static const bool tl_registered_##T = \
        ::tl::ComponentRegistry::Add(#T, []() { return std::unique_ptr<::tl::Component>(new T()); })

// Collision and render layers by name (32 at most).
class Layers {
public:
    static int NameToLayer(std::string_view name);  // -1 when unknown
    static std::string LayerToName(int layer);
    static void Define(int layer, std::string name);
};

}  // namespace tl
