/*
 * A hook upgrade row, whose own columns are damage and price.
 */
#pragma once
#include "config/UpgradeRecord.h"

namespace tl {

struct IHookConfig : UpgradeRecord {
    int damage = 0;
    int price = 0;

    TL_UPGRADE_RECORD_OPERATIONS
};

}  // namespace tl
