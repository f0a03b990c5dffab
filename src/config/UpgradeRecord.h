#pragma once
// What the six upgrade records have in common: every upgrade table keys its rows by `level` (column 0)
// and picks the picture and the name by `id` (column 1), five levels to an `id`. The record keeps its
// own columns, `price` included, after these two so its fields stay in the table's column order.
#include "config/IShopViewData.h"

namespace tl {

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

}  // namespace tl
