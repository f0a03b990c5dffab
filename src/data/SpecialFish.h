#pragma once

namespace tl {

// Special catches: deep-sea monsters caught since the monster list last started over, and the dragon.
struct SpecialFish {
    int shgs = 0;
    bool dragon = false;
};

}  // namespace tl
