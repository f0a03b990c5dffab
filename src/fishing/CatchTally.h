#pragma once
// CatchTally: catches of one run, fish id -> count, kept in the order of each kind's first catch.
#include <utility>
#include <vector>

namespace tl {

struct CatchTally {
    std::vector<std::pair<int, int>> items;

    void Add(int id) {
        for (auto& [k, n] : items)
            if (k == id) {
                ++n;
                return;
            }
        items.emplace_back(id, 1);
    }
    bool Has(int id) const { return Count(id) > 0; }
    int Count(int id) const {
        for (auto& [k, n] : items)
            if (k == id) return n;
        return 0;
    }
    bool empty() const { return items.empty(); }
    void clear() { items.clear(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
};

}  // namespace tl
