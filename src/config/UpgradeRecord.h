#pragma once
// What the six upgrade records have in common: every upgrade table keys its rows by `level` (column 0)
// and picks the picture and the name by `id` (column 1), five levels to an `id`. The record keeps its
// own columns, `price` included, after these two so its fields stay in the table's column order.
#include <string>

#include "config/IShopViewData.h"

namespace tl {

class TableRow;

struct UpgradeRecord : IShopViewData {
    int level = 0;
    int id = 0;

    int Id() const override { return id; }
    int Level() const override { return level; }

protected:
    // Pips for lines whose level alone tells the place in a group of five: level mod 5, or 5 at 0.
    int PipsByLevel() const {
        int p = level % 5;
        return p == 0 ? 5 : p;
    }
    // Pips counted from the first level of the current `id`.
    int PipsById() const { return level - 5 * id + 5; }
};

// What each upgrade record declares after its columns: reading its table row and the shop's questions.
// The record's own `price` column answers Price().
// clang-format off
#define TL_UPGRADE_RECORD_OPERATIONS                \
    void Read(const TableRow& row);                 \
    std::string Name() const override;              \
    int Price() const override { return price; }    \
    std::string AttDesc() const override;           \
    std::string IconPath() const override;          \
    int Progress() const override;                  \
    bool IsMaxLevel() const override;
// clang-format on

}  // namespace tl
