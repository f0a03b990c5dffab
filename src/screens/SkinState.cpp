/*
 * Turns a skin row and the player's progress into plain flags and texts; ownership is tested
 * before the unlock type, and at most one of get, ads and lock is set.
 */
#include "screens/SkinState.h"

#include <cmath>

#include "config/GameConfig.h"
#include "config/SkinRecord.h"
#include "frame/TextFormat.h"
#include "localization/LocalInit.h"

namespace tl {

SkinState SkinState::Of(const SkinRecord& row, bool owned, bool inUse, int maxDepth, int currentArea,
                        bool chinese) {
    using U = GameConfig::SkinUnlockConfig;
    SkinState s;
    s.inUse = inUse;
    const std::string& desc = chinese ? row.conditionDescCN : row.conditionDesc;
    if (owned) {
        if (!inUse) {
            s.get = true;
            s.caption = "use";
        }
    } else if (row.unlockType == static_cast<int>(U::depth)) {
        // The area must match too, since maxDepth counts only for the current sea area; reaching
        // the condition exactly is enough.
        if (maxDepth >= row.condition && currentArea == row.area) {
            s.get = true;
            s.caption = "conform";
        } else {
            s.lock = true;
            s.lockText = FillText(desc, {std::to_string(row.condition)});
        }
    } else if (row.unlockType == static_cast<int>(U::activity)) {
        s.lock = true;
        s.lockText = desc;
    } else if (row.unlockType == static_cast<int>(U::ads)) {
        s.ads = true;
    } else {
        // Any other unlock type can be claimed at once, with no condition checked.
        s.get = true;
        s.caption = "conform";
    }
    return s;
}

int SkinState::BuffPercent(float buff) {
    float product = buff * 100.0f;
    return static_cast<int>(product);
}

std::string SkinState::BuffText(float buff) {
    if (buff <= 0) return "";
    // Rounds where BuffPercent truncates: 0.125 gives 12.5, shown here as 13 but returned there as
    // 12.
    float percent = buff * 100.0f;
    return LocalInit::Text("revenue") + " +" + std::to_string(static_cast<int>(std::lround(percent))) + "%";
}

}  // namespace tl
