/*
 * Projects the target through the world camera to a screen point, converts that to a local point
 * of the parent rectangle and places its own rectangle there, shifted by offset. LateUpdate
 * repeats this while isUpdate is on.
 */
#include "frame/WorldToRectTransform.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(WorldToRectTransform);

void WorldToRectTransform::LateUpdate() {
    if (isUpdate) Refresh();
}

void WorldToRectTransform::Refresh() {
    if (!rectTransform) rectTransform = node()->GetComponent<RectTransform>();
    if (!rectTransformParent && node()->parent())
        rectTransformParent = node()->parent()->GetComponent<RectTransform>();
    RectTransform* own = rectTransform.get();
    Node* t = target.get();
    Camera* cam = worldCamera ? worldCamera.get() : Camera::main();
    if (!own || !t || !cam) return;
    glm::vec3 screen = cam->WorldToScreenPoint(t->position());
    glm::vec2 local(0);
    glm::vec3 p(0);
    // If the conversion fails, p stays zero and the element is placed at offset alone.
    if (RectTransform::ScreenPointToLocalPointInRectangle(rectTransformParent.get(), glm::vec2(screen),
                                                          uiCamera.get(), local))
        p = {local, 0};
    own->SetAnchoredPosition3D(p + offset);
}

}  // namespace tl
