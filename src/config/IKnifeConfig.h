#pragma once
#include <string>

#include "config/UpgradeRecord.h"

namespace tl {

class TableRow;

struct IKnifeConfig : UpgradeRecord {
    int speed = 0;   // a stroke faster than this may break a tile
    int damage = 0;  // durability taken per pass
    int price = 0;

    void Read(const TableRow& row);
    std::string Name() const override;
    int Price() const override { return price; }
    std::string AttDesc() const override;
    std::string IconPath() const override;
    int Progress() const override;
    bool IsMaxLevel() const override;
};

}  // namespace tl
