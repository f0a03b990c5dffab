#pragma once
// Renderer: base of everything a camera draws (sprites, lines, trails, tile grids, world text, effects).
// Draw order within a camera: sorting layer, sorting order, then z (farther first), then enable order.
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
// Node.h defines how a Ref<Renderer> field finds its target; code holding such Refs needs it.
#include "engine/core/Node.h"
#include "engine/render/Material.h"

namespace tl {

class Camera;

// What a renderer needs to draw for one camera.
struct RenderContext {
    const Camera* camera = nullptr;
    glm::mat4 worldToPixel{1};  // world -> renderer output pixels (y down)
    float pixelsPerUnit = 1;    // output pixels per world unit
    glm::vec4 viewWorld{0};     // visible world rectangle: min x, min y, max x, max y
};

class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    MaterialPtr sharedMaterial;

    // This renderer's own copy of its material (made on first use), as games change properties per object.
    Material* material();
    int sortingLayerID() const;

    // Draws into the camera's output; called only when active, enabled and not culled.
    virtual void Render(const RenderContext& ctx) = 0;
    // The world rectangle it draws inside (min x, min y, max x, max y) so cameras skip it when it is out
    // of view; false when it cannot tell, and it is always drawn.
    virtual bool CullBounds(glm::vec4& bounds) const { return false; }

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override {
        r("sortingLayerName", sortingLayerName);
        r("sortingOrder", sortingOrder);
        r("material", sharedMaterial);
    }

    static const std::vector<Renderer*>& All();
    uint64_t enableSequence() const { return sequence_; }

private:
    bool ownMaterial_ = false;
    uint64_t sequence_ = 0;
    mutable int layerIndex_ = -1;
    mutable std::string layerName_;
};

}  // namespace tl
