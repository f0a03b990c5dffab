#pragma once
#include <memory>
#include <string>

namespace tl {

class Sprite;
class TableRow;

// One catchable kind. Columns 16 and 17 of the table are not read.
struct IFishConfig {
    int id = 0;
    int type = 0;  // GameConfig::FishType
    std::string name;
    int rarity = 0;
    int star = 0;
    int hp = 0;
    int scaleCount = 0;
    int scaleDurability = 0;
    float size = 0.0f;
    std::string icon;
    int minDepth = 0;
    int maxDepth = 0;
    int maxCount = 0;
    int season = 0;
    int cash = 0;
    float appear = 0.0f;
    int linMin = 0;
    int linMax = 0;
    int linWorth = 0;

    void Read(const TableRow& row);
    std::string FishName() const;
    // "Image/fish/{area}/{type}/{icon}" for the current sea area.
    std::string FishIconPath() const;
    std::shared_ptr<Sprite> FishIcon() const;
};

}  // namespace tl
