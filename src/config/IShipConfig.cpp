#include "config/IShipConfig.h"

#include <algorithm>

#include "config/TableText.h"
#include "data/GameData.h"
#include "localization/LocalInit.h"

namespace tl {

void IShipConfig::Read(const TableRow& row) {
    id = row.Int(0);
    unlockType = row.Int(1);
    condition = row.Int(2);
    area = row.Int(3);
    buff = row.Float(4);
    conditionDescCN = row.Text(5);
    conditionDesc = row.Text(6);
}

std::string IShipConfig::Name() const { return LocalInit::Text("ship_" + std::to_string(id)); }

bool IShipConfig::IsUnlocked() const {
    const auto& owned = GameData::Single().dataUnion.ships;
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

}  // namespace tl
