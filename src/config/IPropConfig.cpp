/*
 * Loads a prop's id and name key; the display name and icon are looked up on each call, not stored
 * here.
 */
#include "config/IPropConfig.h"

#include "frame/ResourceManager.h"
#include "frame/TableText.h"
#include "localization/LocalInit.h"

namespace tl {

void IPropConfig::Read(const TableRow& row) {
    id = row.Int(0);
    name = row.Text(1);
}

std::string IPropConfig::PropName() const { return LocalInit::Text(name); }

std::shared_ptr<Sprite> IPropConfig::PropIcon() const {
    return ResourceManager::Single().LoadSprite(PropIconPath());
}

}  // namespace tl
