#pragma once
#include <string>
#include <vector>

namespace tl {

class TableRow;

// The columns a role and a ship skin share. Columns 5 and 6 hold the Chinese and the other
// description, the reverse of the field order.
struct SkinRecord {
    int id = 0;
    int unlockType = 0;  // GameConfig::SkinUnlockConfig
    int condition = 0;
    int area = 0;
    float buff = 0.0f;  // income bonus as a fraction
    std::string conditionDesc;
    std::string conditionDescCN;

    void Read(const TableRow& row);

protected:
    // Whether the save's list of owned skins holds this one.
    bool OwnedIn(const std::vector<int>& owned) const;
};

}  // namespace tl
