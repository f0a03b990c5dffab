/*
 * Loads a hookMat upgrade row and answers the shop from it; id selects the name key and picture,
 * and maxFishCount is the advertised value.
 */
#include "config/IHookMatConfig.h"

#include "config/ConfigInit.h"
#include "frame/TableText.h"
#include "localization/LocalInit.h"

namespace tl {

void IHookMatConfig::Read(const TableRow& row) {
    level = row.Int(0);
    id = row.Int(1);
    maxFishCount = row.Int(2);
    price = row.Int(3);
}

std::string IHookMatConfig::Name() const { return LocalInit::Text("hookMat_" + std::to_string(id)); }

std::string IHookMatConfig::AttDesc() const {
    return LocalInit::Text("hookMatDesc") + "\n" + std::to_string(maxFishCount);
}

std::string IHookMatConfig::IconPath() const { return "Image/hookMat/cailiao_" + std::to_string(id); }

// This line shows no pips, so level matters here for the cap alone.
int IHookMatConfig::Progress() const { return -1; }

bool IHookMatConfig::IsMaxLevel() const {
    return ConfigInit::Instance && level >= ConfigInit::Instance->MaxHookMatLevel();
}

}  // namespace tl
