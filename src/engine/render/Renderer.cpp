/*
 * Keeps the list of enabled renderers, and gives each its own material and its sorting layer index
 * on demand.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/SortingLayers.h"

namespace tl {
namespace {
std::vector<Renderer*>& List() {
    static std::vector<Renderer*> l;
    return l;
}
uint64_t gSequence = 0;
}  // namespace

Material* Renderer::material() {
    if (!ownMaterial_) {
        sharedMaterial = sharedMaterial ? sharedMaterial->Clone() : std::make_shared<Material>();
        sharedMaterial->path.clear();
        ownMaterial_ = true;
    }
    return sharedMaterial.get();
}

int Renderer::sortingLayerID() const {
    // sortingLayerName is a public field that can change unannounced, so the name last looked up
    // is compared before the cached index is used.
    if (layerIndex_ < 0 || layerName_ != sortingLayerName) {
        layerIndex_ = SortingLayers::IndexOf(sortingLayerName);
        layerName_ = sortingLayerName;
    }
    return layerIndex_;
}

void Renderer::OnEnable() {
    // Enabling again takes a new, higher number, which moves the renderer last in enable order.
    sequence_ = ++gSequence;
    List().push_back(this);
}

void Renderer::OnDisable() { std::erase(List(), this); }

const std::vector<Renderer*>& Renderer::All() { return List(); }

}  // namespace tl
