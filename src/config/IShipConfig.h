#pragma once
#include <string>

namespace tl {

class TableRow;

// A ship skin; the same columns as a role.
struct IShipConfig {
    int id = 0;
    int unlockType = 0;
    int condition = 0;
    int area = 0;
    float buff = 0.0f;
    std::string conditionDesc;
    std::string conditionDescCN;

    void Read(const TableRow& row);
    std::string Name() const;
    bool IsUnlocked() const;
};

}  // namespace tl
