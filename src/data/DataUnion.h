#pragma once
#include <string>
#include <vector>

#include "data/MapValue.h"

namespace tl {

// The save record shared by all sea areas: areas reached and the skins owned and in use.
// Field order is the key order of the saved JSON.
struct DataUnion {
    std::string gameId;
    std::string openId;
    std::vector<MapValue> maps;
    int shipId = 0;
    int roleId = 0;
    std::vector<int> roles;
    std::vector<int> ships;
};

}  // namespace tl
