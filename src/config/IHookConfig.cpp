/*
 * Loads a hook upgrade row and answers the shop from it, with id choosing name and picture, and
 * level driving pips and the cap.
 */
#include "config/IHookConfig.h"

#include "config/ConfigInit.h"
#include "frame/TableText.h"
#include "localization/LocalInit.h"

namespace tl {

void IHookConfig::Read(const TableRow& row) {
    level = row.Int(0);
    id = row.Int(1);
    damage = row.Int(2);
    price = row.Int(3);
}

std::string IHookConfig::Name() const { return LocalInit::Text("hook_" + std::to_string(id)); }

std::string IHookConfig::AttDesc() const {
    return LocalInit::Text("hookDesc") + "\n" + std::to_string(damage);
}

std::string IHookConfig::IconPath() const { return "Image/hook/yugou_" + std::to_string(id); }

int IHookConfig::Progress() const { return PipsByLevel(); }

// Without a ConfigInit instance the answer is false, as the cap is unknown.
bool IHookConfig::IsMaxLevel() const {
    return ConfigInit::Instance && level >= ConfigInit::Instance->MaxHookLevel();
}

}  // namespace tl
