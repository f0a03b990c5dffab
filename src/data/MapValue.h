#pragma once

namespace tl {

// One sea area the player has reached, with the best depth (metres) reached there.
struct MapValue {
    int id = 0;
    int maxDepth = 0;
};

}  // namespace tl
