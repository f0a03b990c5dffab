#include "config/IStarRewardConfig.h"

#include <algorithm>

#include "frame/TableText.h"

namespace tl {

void IStarRewardConfig::Read(const TableRow& row) {
    id = row.Int(0);
    condition = row.Int(1);
    rewards.clear();
    // Pairs (prop id, count) from cell 2 on; an odd last cell has no count and is ignored.
    for (size_t i = 2; i + 1 < row.size(); i += 2) {
        if (row.Text(i).empty() || row.Text(i + 1).empty()) continue;
        int prop = row.Tagged(i);
        int count = row.Int(i + 1);
        auto it = std::find_if(rewards.begin(), rewards.end(), [&](auto& r) { return r.first == prop; });
        if (it != rewards.end())
            it->second = count;
        else
            rewards.emplace_back(prop, count);
    }
}

int IStarRewardConfig::RewardOf(int propId) const {
    for (auto& [prop, count] : rewards)
        if (prop == propId) return count;
    return 0;
}

}  // namespace tl
