#pragma once
#include <string>

namespace tl {

class TableRow;

// One sea area. Columns: index, lockType, uniteMap, condition, name, nameCN.
struct IMapConfig {
    int index = 0;
    std::string name;
    std::string nameCN;
    int lockType = 0;   // 0: open from the start
    int uniteMap = 0;   // area whose best depth unlocks this one
    int condition = 0;  // best depth in metres needed there

    void Read(const TableRow& row);
};

}  // namespace tl
