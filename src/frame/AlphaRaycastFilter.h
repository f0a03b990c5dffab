#pragma once
// AlphaRaycastFilter: only the opaque pixels of the image on the same node catch the pointer (round
// buttons, fish-shaped hit areas).
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace tl {

class AlphaRaycastFilter : public Component, public RaycastFilter {
    TL_COMPONENT_TYPE(AlphaRaycastFilter)
public:
    float alphaThreshold = 0.1f;
    Ref<Image> _image;
    TexturePtr _texture;

    void Reflect(Reflector& r) override { r("alphaThreshold", alphaThreshold); }
    void Awake() override;
    bool IsRaycastLocationValid(glm::vec2 screenPoint, const Camera* eventCamera) override;
};

}  // namespace tl
