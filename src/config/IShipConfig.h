#pragma once
#include <string>

#include "config/SkinRecord.h"

namespace tl {

// A ship skin; the same columns as a role.
struct IShipConfig : SkinRecord {
    std::string Name() const;
    bool IsUnlocked() const;
};

}  // namespace tl
