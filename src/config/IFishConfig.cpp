/*
 * Loads a fish row by column position and turns its raw cells into what the screen shows: name
 * serves as a localization key, and icon as the last part of a sprite path.
 */
#include "config/IFishConfig.h"

#include "config/ConfigInit.h"
#include "data/GameData.h"
#include "frame/ResourceManager.h"
#include "frame/TableText.h"
#include "localization/LocalInit.h"

namespace tl {

void IFishConfig::Read(const TableRow& row) {
    id = row.Int(0);
    type = row.Tagged(1);
    name = row.Text(2);
    rarity = row.Tagged(3);
    star = row.Int(4);
    hp = row.Int(5);
    scaleCount = row.Int(6);
    scaleDurability = row.Int(7);
    size = row.Float(8);
    icon = row.Text(9);
    minDepth = row.Int(10);
    maxDepth = row.Int(11);
    maxCount = row.Int(12);
    season = row.Tagged(13);
    cash = row.Int(14);
    appear = row.Float(15);
    linMin = row.Int(18);
    linMax = row.Int(19);
    linWorth = row.Int(20);
}

std::string IFishConfig::FishName() const { return LocalInit::Text(name); }

// The area is read at call time, so one record gives different paths in different areas: area 1,
// type 2 starts with "Image/fish/1/2/".
std::string IFishConfig::FishIconPath() const {
    return "Image/fish/" + std::to_string(GameData::Area()) + "/" + std::to_string(type) + "/" + icon;
}

std::shared_ptr<Sprite> IFishConfig::FishIcon() const {
    return ResourceManager::Single().LoadSprite(FishIconPath());
}

}  // namespace tl
