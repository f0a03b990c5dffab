#pragma once
// File names of the save records in the data folder.
#include <string>

namespace tl {

class SaveFiles {
public:
    // "uniondata_" + openId + ".dt"
    static std::string UnionFile(const std::string& openId) { return "uniondata_" + openId + ".dt"; }
    // Area 0 keeps the original single-area name; later areas carry their index.
    static std::string AreaFile(const std::string& openId, int area) {
        return area <= 0 ? "gamedata_" + openId + ".dt"
                         : "gamedata_" + openId + "_" + std::to_string(area) + ".dt";
    }
};

}  // namespace tl
