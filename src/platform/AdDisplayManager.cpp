#include "platform/AdDisplayManager.h"

namespace tl {

// Intentionally empty in the phone configuration: its ad SDK bridge serves no native slots.
void AdDisplayManager::ShowMainCustomAd(bool) {}
void AdDisplayManager::ShowCornerCustomAd(bool) {}
void AdDisplayManager::ShowLongCustomAd(bool) {}

}  // namespace tl
