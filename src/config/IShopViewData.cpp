/*
 * Loads the sprite from whatever path the concrete record's IconPath gives.
 */
#include "config/IShopViewData.h"

#include "frame/ResourceManager.h"

namespace tl {

std::shared_ptr<Sprite> IShopViewData::Icon() const {
    return ResourceManager::Single().LoadSprite(IconPath());
}

}  // namespace tl
