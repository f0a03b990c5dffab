#pragma once
#include <string>

namespace tl {

class TableRow;

struct IPropConfig {
    int id = 0;  // 101 coins, 102 bait (GameConfig::PropType)
    std::string name;

    void Read(const TableRow& row);
    std::string PropName() const;
    std::string PropIconPath() const { return "Image/prop/" + name; }
};

}  // namespace tl
