/*
 * Binds the panel's parts to their layout names and does nothing else: no button is connected and
 * no reward is paid here.
 */
#include "platform/TTSidebarManager.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace tl {

TL_REGISTER_COMPONENT(TTSidebarManager);

void TTSidebarManager::Reflect(Reflector& r) {
    r("openTTSideBarBtn", openTTSideBarBtn);
    r("claimBtn", claimBtn);
    r("giftBtn", giftBtn);
    r("content", content);
    r("rewardText", rewardText);
}

}  // namespace tl
