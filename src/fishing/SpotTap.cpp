/*
 * Hands a click on this spot to PlayerMove, if one exists, as index.
 */
#include "fishing/SpotTap.h"

#include "engine/core/Registry.h"
#include "fishing/PlayerMove.h"

namespace tl {

TL_REGISTER_COMPONENT(SpotTap);

void SpotTap::OnPointerClick(PointerEventData&) {
    if (PlayerMove::Instance) PlayerMove::Instance->ClickMoveTo(index);
}

}  // namespace tl
