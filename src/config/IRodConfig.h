#pragma once
#include "config/UpgradeRecord.h"

namespace tl {

struct IRodConfig : UpgradeRecord {
    int time = 0;  // copied at the cast; no rule reads it
    float speed = 0.0f;
    int length = 0;  // line length in metres
    int price = 0;

    TL_UPGRADE_RECORD_OPERATIONS
};

}  // namespace tl
