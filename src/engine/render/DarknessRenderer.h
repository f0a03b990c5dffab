#pragma once
// DarknessRenderer: the deep-water overlay. A rectangle of `size` world units centred on the node,
// coloured by the material's "_Color" (its alpha is the darkness), with a clear circle at "_CenterX",
// "_CenterY" (0..1 across the rectangle) of radius "_Radius" (a fraction of the rectangle's width) whose
// edge fades over `softness` of the radius.
#include <glm/vec2.hpp>

#include "engine/render/Renderer.h"

namespace tl {

class DarknessRenderer : public Renderer {
    TL_COMPONENT_TYPE(DarknessRenderer)
    glm::vec2 size{40, 40};
    float softness = 0.35f;
    int segments = 64;

    void Render(const RenderContext& ctx) override;
    void Reflect(Reflector& r) override {
        Renderer::Reflect(r);
        r("size", size);
        r("softness", softness);
        r("segments", segments);
    }
};

}  // namespace tl
