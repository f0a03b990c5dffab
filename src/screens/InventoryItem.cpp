/*
 * Puts a text and a sprite supplied by the caller into one bag entry; a label or picture that is
 * not set is skipped.
 */
#include "screens/InventoryItem.h"

#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace tl {

TL_REGISTER_COMPONENT(InventoryItem);

void InventoryItem::Reflect(Reflector& r) {
    r("countLabel", countLabel);
    r("icon", icon);
}

void InventoryItem::RefreshUI(const std::string& str, const SpritePtr& iconSprite) {
    if (countLabel) countLabel->SetText(str);
    if (icon) icon->sprite = iconSprite;
}

}  // namespace tl
