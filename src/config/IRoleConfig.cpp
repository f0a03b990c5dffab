/*
 * Resolves a role skin's name and head picture from its `id`, and checks ownership against the
 * save's role list on every call.
 */
#include "config/IRoleConfig.h"

#include "data/GameData.h"
#include "frame/ResourceManager.h"
#include "localization/LocalInit.h"

namespace tl {

std::string IRoleConfig::Name() const { return LocalInit::Text("role_" + std::to_string(id)); }

bool IRoleConfig::IsUnlocked() const { return OwnedIn(GameData::Single().dataUnion.roles); }

std::shared_ptr<Sprite> IRoleConfig::Head() const { return ResourceManager::Single().LoadSprite(HeadPath()); }

}  // namespace tl
