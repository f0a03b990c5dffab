#pragma once
// What the role and ship panels show for one skin row: the in-use mark, the claim/use button, the
// advertisement button or a lock text; and the income bonus text.
#include <string>

namespace tl {

struct SkinRecord;

struct SkinState {
    bool inUse = false;
    bool get = false;  // the claim/use button
    bool ads = false;
    bool lock = false;
    std::string caption;  // the button's language key: "conform" (claim) or "use"
    std::string lockText;

    // maxDepth is the player's best depth in the current sea area.
    static SkinState Of(const SkinRecord& row, bool owned, bool inUse, int maxDepth, int currentArea,
                        bool chinese);
    // "Income +15%" for a bonus of 0.15; empty without a bonus.
    static std::string BuffText(float buff);
    // The bonus in whole percent as the save keeps it (single precision, truncated).
    static int BuffPercent(float buff);
};

}  // namespace tl
