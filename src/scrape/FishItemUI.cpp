/*
 * Shows one selectable picture and passes clicks to the callback given through ClickBack. SetImage
 * resizes the rect along one axis to keep the sprite's proportions.
 */
#include "scrape/FishItemUI.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/MethodRegistry.h"
#include "engine/ui/RectTransform.h"
#include "frame/SoundManager.h"

namespace tl {

TL_REGISTER_COMPONENT(FishItemUI);
TL_REGISTER_METHOD(FishItemUI, OnClickItem);

void FishItemUI::Reflect(Reflector& r) {
    r("minX", minX);
    r("minY", minY);
    r("icon", icon);
    r("select", select);
    r("fitType", fitType);
    r("iconRect", iconRect);
}

void FishItemUI::Awake() {
    if (!iconRect) iconRect = node()->GetComponent<RectTransform>();
    if (select) select->SetActive(false);
}

void FishItemUI::SetImage(const SpritePtr& sprite) {
    // An empty sprite or a zero-sized one skips the resizing, which also avoids dividing by zero.
    if (sprite && iconRect && sprite->rect.z > 0 && sprite->rect.w > 0) {
        glm::vec2 size = iconRect->size();
        float w = sprite->rect.z, h = sprite->rect.w;
        if (fitType == FitType::Width)
            iconRect->SetSize(0, std::max(w / h * size.y, minX));
        else if (fitType == FitType::Height)
            iconRect->SetSize(1, std::max(h / w * size.x, minY));
    }
    if (icon) icon->sprite = sprite;
}

void FishItemUI::SetSelect(bool show) {
    if (select) select->SetActive(show);
}

void FishItemUI::OnClickItem() {
    SoundManager::Play("UIClick");
    if (callBack) callBack();
}

void FishItemUI::Destroy() { tl::Destroy(node()); }

}  // namespace tl
