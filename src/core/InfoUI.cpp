/*
 * Writes the player id into the label on the first enable only; later enables keep that text.
 */
#include "core/InfoUI.h"

#include "data/ServerAsk.h"
#include "engine/core/Registry.h"
#include "engine/ui/Label.h"

namespace tl {

TL_REGISTER_COMPONENT(InfoUI);

void InfoUI::OnEnable() {
    if (shown_) return;
    shown_ = true;
    if (textOpenId) textOpenId->SetText(ServerAsk::Single().OpenId());
}

}  // namespace tl
