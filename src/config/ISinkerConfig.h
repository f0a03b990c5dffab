#pragma once
#include <string>

#include "config/UpgradeRecord.h"

namespace tl {

class TableRow;

struct ISinkerConfig : UpgradeRecord {
    int depth = 0;  // the hook falls fast down to this depth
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
