/*
 * A hook material row, whose own columns are maxFishCount and price.
 */
#pragma once
#include "config/UpgradeRecord.h"

namespace tl {

struct IHookMatConfig : UpgradeRecord {
    int maxFishCount = 0;
    int price = 0;

    TL_UPGRADE_RECORD_OPERATIONS
};

}  // namespace tl
