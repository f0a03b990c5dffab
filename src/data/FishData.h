#pragma once
#include <memory>
#include <vector>

namespace tl {

// One fish in the bag (value 0) or one piece of meat (value = scales scraped). `h` is carried by
// the save format; the game never sets it.
struct FishData {
    int id = 0;
    int value = 0;
    int h = 0;
};

// Held by pointer so that a screen can keep "this fish" and later remove exactly that entry.
using FishList = std::vector<std::shared_ptr<FishData>>;

}  // namespace tl
