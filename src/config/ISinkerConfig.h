#pragma once
#include "config/UpgradeRecord.h"

namespace tl {

struct ISinkerConfig : UpgradeRecord {
    int depth = 0;  // the hook falls fast down to this depth
    int price = 0;

    TL_UPGRADE_RECORD_OPERATIONS
};

}  // namespace tl
