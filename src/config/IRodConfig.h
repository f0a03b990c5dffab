#pragma once
#include <string>

#include "config/IShopViewData.h"

namespace tl {

class TableRow;

struct IRodConfig : IShopViewData {
    int level = 0;
    int id = 0;
    int time = 0;  // copied at the cast; no rule reads it
    float speed = 0.0f;
    int length = 0;  // line length in metres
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
