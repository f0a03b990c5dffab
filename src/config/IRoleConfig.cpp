#include "config/IRoleConfig.h"

#include <algorithm>

#include "config/TableText.h"
#include "data/GameData.h"
#include "frame/ResourceManager.h"
#include "localization/LocalInit.h"

namespace tl {

void IRoleConfig::Read(const TableRow& row) {
    id = row.Int(0);
    unlockType = row.Int(1);
    condition = row.Int(2);
    area = row.Int(3);
    buff = row.Float(4);
    conditionDescCN = row.Text(5);
    conditionDesc = row.Text(6);
}

std::string IRoleConfig::Name() const { return LocalInit::Text("role_" + std::to_string(id)); }

bool IRoleConfig::IsUnlocked() const {
    const auto& owned = GameData::Single().dataUnion.roles;
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

std::shared_ptr<Sprite> IRoleConfig::Head() const { return ResourceManager::Single().LoadSprite(HeadPath()); }

}  // namespace tl
