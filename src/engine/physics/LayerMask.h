#pragma once
// Layer masks: bit i stands for layer i. Names come from the core's layer table (tl::Layers); the
// game's collision layers are defined here at start-up, so prefabs can name them ("layer": "Wall").
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tl {

class LayerMask {
public:
    static constexpr uint32_t kEverything = ~0u;
    static constexpr uint32_t kNothing = 0u;

    static int NameToLayer(std::string_view name);  // -1 when unknown
    static std::string LayerToName(int layer);
    // Mask of the named layers; unknown names are logged and add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr uint32_t Bit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

    // The game's layers: Wall 8 (so a wall mask of 256 names it), Fish 9, Hook 10, Player 11, Spot 12,
    // Knife 13, Scale 14. Runs once at start-up; calling it again restores the names.
    static void DefineGameLayers();
};

}  // namespace tl
