/*
 * A light upgrade row, whose own columns are range and price.
 */
#pragma once
#include "config/UpgradeRecord.h"

namespace tl {

struct ILightConfig : UpgradeRecord {
    float range = 0.0f;
    int price = 0;

    TL_UPGRADE_RECORD_OPERATIONS
};

}  // namespace tl
