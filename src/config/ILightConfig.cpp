/*
 * Loads a light upgrade row and answers the shop from it; the name is the same for every row,
 * while id picks the picture.
 */
#include "config/ILightConfig.h"

#include <cstdio>

#include "config/ConfigInit.h"
#include "frame/TableText.h"
#include "localization/LocalInit.h"

namespace tl {

// The general number form: at most 7 significant digits, no trailing zeros (3.5, 4).
static std::string FormatGeneral(float v) {
    // The longest finite result, such as -1.234567e+38, takes 13 characters plus the terminator.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

void ILightConfig::Read(const TableRow& row) {
    level = row.Int(0);
    id = row.Int(1);
    range = row.Float(2);
    price = row.Int(3);
}

std::string ILightConfig::Name() const { return LocalInit::Text("lights"); }

std::string ILightConfig::AttDesc() const {
    return LocalInit::Text("lightDesc") + "\n" + FormatGeneral(range) + " m";
}

std::string ILightConfig::IconPath() const { return "Image/light/zhaomin_" + std::to_string(id); }

// Level and id must agree on groups of five: level 7 with id 2 gives 7 - 10 + 5 = 2.
int ILightConfig::Progress() const { return PipsById(); }

bool ILightConfig::IsMaxLevel() const {
    return ConfigInit::Instance && level >= ConfigInit::Instance->MaxLightLevel();
}

}  // namespace tl
