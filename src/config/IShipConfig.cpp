/*
 * Names a ship skin by `id` and looks up its ownership in the save's ship list.
 */
#include "config/IShipConfig.h"

#include "data/GameData.h"
#include "localization/LocalInit.h"

namespace tl {

std::string IShipConfig::Name() const { return LocalInit::Text("ship_" + std::to_string(id)); }

bool IShipConfig::IsUnlocked() const { return OwnedIn(GameData::Single().dataUnion.ships); }

}  // namespace tl
