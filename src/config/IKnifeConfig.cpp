/*
 * Loads a knife upgrade row and answers the shop from it; the description shows damage and leaves
 * speed out.
 */
#include "config/IKnifeConfig.h"

#include "config/ConfigInit.h"
#include "frame/TableText.h"
#include "localization/LocalInit.h"

namespace tl {

void IKnifeConfig::Read(const TableRow& row) {
    level = row.Int(0);
    id = row.Int(1);
    speed = row.Int(2);
    damage = row.Int(3);
    price = row.Int(4);
}

std::string IKnifeConfig::Name() const { return LocalInit::Text("knife_" + std::to_string(id)); }

std::string IKnifeConfig::AttDesc() const {
    return LocalInit::Text("knifeDesc") + "\n" + std::to_string(damage);
}

std::string IKnifeConfig::IconPath() const { return "Image/knife/dao_" + std::to_string(id); }

// Level alone decides the pips: level 5 gives 5, and level 6 starts again at 1.
int IKnifeConfig::Progress() const { return PipsByLevel(); }

// False while ConfigInit has no instance to supply the cap.
bool IKnifeConfig::IsMaxLevel() const {
    return ConfigInit::Instance && level >= ConfigInit::Instance->MaxKnifeLevel();
}

}  // namespace tl
