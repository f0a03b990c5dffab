#pragma once

namespace tl {

// Income bonus in whole percent of the role and ship in use; recomputed at every load.
struct Buff {
    int roleBf = 0;
    int shipBf = 0;
};

}  // namespace tl
