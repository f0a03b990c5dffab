#pragma once
#include <memory>
#include <string>

namespace tl {

class Sprite;
class TableRow;

// A role skin. Columns 5 and 6 hold the Chinese and the other description, the reverse of the
// field order.
struct IRoleConfig {
    int id = 0;
    int unlockType = 0;  // GameConfig::SkinUnlockConfig
    int condition = 0;
    int area = 0;
    float buff = 0.0f;  // income bonus as a fraction
    std::string conditionDesc;
    std::string conditionDescCN;

    void Read(const TableRow& row);
    std::string Name() const;
    std::string HeadPath() const { return "Image/head/head_" + std::to_string(id); }
    std::shared_ptr<Sprite> Head() const;
    // Owned in the shared save record.
    bool IsUnlocked() const;
};

}  // namespace tl
