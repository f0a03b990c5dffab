#pragma once
#include "config/UpgradeRecord.h"

namespace tl {

struct IKnifeConfig : UpgradeRecord {
    int speed = 0;   // a stroke faster than this may break a tile
    int damage = 0;  // durability taken per pass
    int price = 0;

    TL_UPGRADE_RECORD_OPERATIONS
};

}  // namespace tl
