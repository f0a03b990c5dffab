/*
 * Loads a rod upgrade row and answers the shop from it; length is the advertised value.
 */
#include "config/IRodConfig.h"

#include "config/ConfigInit.h"
#include "frame/TableText.h"
#include "localization/LocalInit.h"

namespace tl {

void IRodConfig::Read(const TableRow& row) {
    level = row.Int(0);
    id = row.Int(1);
    time = row.Int(2);
    speed = row.Float(3);
    length = row.Int(4);
    price = row.Int(5);
}

std::string IRodConfig::Name() const { return LocalInit::Text("rod_" + std::to_string(id)); }

std::string IRodConfig::AttDesc() const {
    return LocalInit::Text("rodDesc") + "\n" + std::to_string(length) + " m";
}

std::string IRodConfig::IconPath() const { return "Image/rod/yugan_" + std::to_string(id); }

// Counts from the first level of the id: level 12 with id 3 gives 12 - 15 + 5 = 2.
int IRodConfig::Progress() const { return PipsById(); }

// False until a ConfigInit instance exists.
bool IRodConfig::IsMaxLevel() const {
    return ConfigInit::Instance && level >= ConfigInit::Instance->MaxRodLevel();
}

}  // namespace tl
