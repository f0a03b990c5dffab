#pragma once
// WorldToRectTransform: keeps a screen element over a world object (a name tag over a fish).
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace tl {

class WorldToRectTransform : public Component {
    TL_COMPONENT_TYPE(WorldToRectTransform)
public:
    Ref<Node> target;
    glm::vec3 offset{0};
    bool isUpdate = false;
    Ref<Camera> worldCamera;  // default: the main camera
    Ref<Camera> uiCamera;     // none for a screen-space canvas
    Ref<RectTransform> rectTransform, rectTransformParent;

    void Reflect(Reflector& r) override {
        r("target", target);
        r("offset", offset);
        r("isUpdate", isUpdate);
        r("worldCamera", worldCamera);
        r("uiCamera", uiCamera);
    }
    void Start() override { Refresh(); }
    void LateUpdate() override;
    void Refresh();
};

}  // namespace tl
