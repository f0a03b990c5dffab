#pragma once
#include <utility>
#include <vector>

namespace tl {

class TableRow;

// An album reward box: opens at `condition` stars and gives prop id -> count, in row order.
// A prop id repeated within one row keeps its first place and takes the later count.
struct IStarRewardConfig {
    int id = 0;
    int condition = 0;
    std::vector<std::pair<int, int>> rewards;

    void Read(const TableRow& row);
    // 0 when the box does not give that prop.
    int RewardOf(int propId) const;
};

}  // namespace tl
