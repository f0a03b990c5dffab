#pragma once
// MaterialAnim: scrolls the main texture of a renderer's own material copy ("_MainTex" offset).
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace tl {

class MaterialAnim : public Component {
    TL_COMPONENT_TYPE(MaterialAnim)
public:
    glm::vec2 offsetSpeed{0};
    Ref<Renderer> mRenderer;
    Ref<SpriteRenderer> sRenderer;
    glm::vec2 offset{0};
    Material* mat = nullptr;  // owned by the renderer

    void Reflect(Reflector& r) override {
        r("offsetSpeed", offsetSpeed);
        r("mRenderer", mRenderer);
        r("sRenderer", sRenderer);
        r("offset", offset);
    }
    void Start() override;
    void LateUpdate() override;

private:
    Ref<Renderer> owner_;
};

}  // namespace tl
