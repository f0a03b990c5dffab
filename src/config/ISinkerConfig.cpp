/*
 * Loads a sinker upgrade row and answers the shop from it; rows share one name, and depth is the
 * advertised value.
 */
#include "config/ISinkerConfig.h"

#include "config/ConfigInit.h"
#include "frame/TableText.h"
#include "localization/LocalInit.h"

namespace tl {

void ISinkerConfig::Read(const TableRow& row) {
    level = row.Int(0);
    id = row.Int(1);
    depth = row.Int(2);
    price = row.Int(3);
}

std::string ISinkerConfig::Name() const { return LocalInit::Text("sinker"); }

std::string ISinkerConfig::AttDesc() const {
    return LocalInit::Text("sinkerDesc") + "\n" + std::to_string(depth) + " m";
}

std::string ISinkerConfig::IconPath() const { return "Image/sinker/yuzhui_" + std::to_string(id); }

// Level 10 with id 2 gives 10 - 10 + 5 = 5, a full group.
int ISinkerConfig::Progress() const { return PipsById(); }

bool ISinkerConfig::IsMaxLevel() const {
    return ConfigInit::Instance && level >= ConfigInit::Instance->MaxSinkerLevel();
}

}  // namespace tl
