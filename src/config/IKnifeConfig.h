#pragma once
#include <string>

#include "config/IShopViewData.h"

namespace tl {

class TableRow;

struct IKnifeConfig : IShopViewData {
    int level = 0;
    int id = 0;
    int speed = 0;   // a stroke faster than this may break a tile
    int damage = 0;  // durability taken per pass
    int price = 0;

    void Read(const TableRow& row);
    int Id() const override { return id; }
    std::string Name() const override;
    int Price() const override { return price; }
    std::string AttDesc() const override;
    std::string IconPath() const override;
    int Level() const override { return level; }
    int Progress() const override;
    bool IsMaxLevel() const override;
};

}  // namespace tl
