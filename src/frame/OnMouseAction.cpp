/*
 * Each pointer handler fires its matching event list and drops the pointer data, so listeners get
 * no position or button. Down, up and click also write a log line; drag does not.
 */
#include "frame/OnMouseAction.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(OnMouseAction);

void OnMouseAction::OnPointerDown(PointerEventData&) {
    LogInfo("down");
    onDown.Invoke();
}

void OnMouseAction::OnPointerUp(PointerEventData&) {
    LogInfo("up");
    onUp.Invoke();
}

void OnMouseAction::OnPointerClick(PointerEventData&) {
    LogInfo("click");
    onClick.Invoke();
}

void OnMouseAction::OnDrag(PointerEventData&) { onDrag.Invoke(); }

}  // namespace tl
