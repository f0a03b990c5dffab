#pragma once
#include <memory>
#include <string>

#include "config/SkinRecord.h"

namespace tl {

class Sprite;

// A role skin.
struct IRoleConfig : SkinRecord {
    std::string Name() const;
    std::string HeadPath() const { return "Image/head/head_" + std::to_string(id); }
    std::shared_ptr<Sprite> Head() const;
    // Owned in the shared save record.
    bool IsUnlocked() const;
};

}  // namespace tl
