#pragma once
// DuiHuanItem: one Dragon Boat exchange offer: what it costs in string, leaves and rice, what it gives
// (coins or bait) and how many times a player may take it.
#include "config/GameConfig.h"
#include "engine/core/Reflect.h"

namespace tl {

struct DuiHuanItem {
    int sz = 0;
    int zz = 0;
    int mi = 0;
    int add = 0;
    int limit = 0;
    GameConfig::PropType propType = GameConfig::PropType::Money;
};
TL_DECLARE_FIELD_IO(DuiHuanItem);

}  // namespace tl
