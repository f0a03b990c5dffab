/*
 * Finds a graphic's rectangle on its own node and uses its size, or zero without one, as preferred
 * size.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace tl {

RectTransform* Graphic::rectTransform() const {
    return node() ? node()->GetComponent<RectTransform>() : nullptr;
}

glm::vec2 Graphic::PreferredSize() const {
    auto* rt = rectTransform();
    return rt ? rt->size() : glm::vec2(0);
}

}  // namespace tl
