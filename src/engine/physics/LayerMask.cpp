/*
 * Passes layer names through to Layers and combines named layers into bit masks. The game's own
 * layers are defined during static initialisation, and DefineGameLayers can run again later.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace tl {

int LayerMask::NameToLayer(std::string_view name) { return Layers::NameToLayer(name); }
std::string LayerMask::LayerToName(int layer) { return Layers::LayerToName(layer); }

// {"Wall", "Fish"} gives 256 | 512 = 768. Repeated names change nothing, and an empty list gives
// 0, which is kNothing.
uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto n : names) {
        int l = Layers::NameToLayer(n);
        if (l < 0)
            LogError("LayerMask::GetMask: no layer named \"" + std::string(n) +
                     "\"; define it with Layers::Define");
        else
            mask |= Bit(l);
    }
    return mask;
}

void LayerMask::DefineGameLayers() {
    Layers::Define(8, "Wall");
    Layers::Define(9, "Fish");
    Layers::Define(10, "Hook");
    Layers::Define(11, "Player");
    Layers::Define(12, "Spot");
    Layers::Define(13, "Knife");
    Layers::Define(14, "Scale");
}

namespace {
// Prefabs resolve layer names while loading, which may happen before any game code runs.
[[maybe_unused]] const bool gGameLayers = (LayerMask::DefineGameLayers(), true);
}  // namespace

}  // namespace tl
