/*
 * Forwards an entry's play click to its panel; until CreateItems sets owner and game, clicks do
 * nothing.
 */
#include "platform/MoreGameItem.h"

#include "engine/core/Registry.h"
#include "engine/ui/MethodRegistry.h"
#include "platform/MoreGamePanel.h"

namespace tl {

TL_REGISTER_COMPONENT(MoreGameItem);
TL_REGISTER_METHOD(MoreGameItem, ClickPlay);

void MoreGameItem::ClickPlay() {
    if (owner && game) owner->MoreGame(game, node());
}

}  // namespace tl
