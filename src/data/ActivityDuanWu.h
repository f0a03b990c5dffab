#pragma once
#include <vector>

namespace tl {

// Dragon Boat festival progress: leaves, rice and rope, one exchange counter per exchange item
// (12 after the load repairs), and the character cards collected.
struct ActivityDuanWu {
    int yz = 0;
    int mi = 0;
    int sz = 0;
    std::vector<int> counts;
    std::vector<int> zika;
};

}  // namespace tl
