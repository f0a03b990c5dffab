/*
 * Each of the five pointer handlers hands its callback to Call, which runs it with this
 * component's node. The pointer data is not passed on.
 */
#pragma once
// OnUIEvent: relays the pointer on its node to callbacks set from code; each gets the node.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace tl {

class OnUIEvent : public Component,
                  public PointerClickHandler,
                  public PointerDownHandler,
                  public PointerUpHandler,
                  public PointerEnterHandler,
                  public PointerExitHandler {
    TL_COMPONENT_TYPE(OnUIEvent)
public:
    using Callback = std::function<void(Node*)>;
    // One callback for each event: assigning a new one replaces the old. There is no Reflect here,
    // so code must set them on every instance.
    Callback onClick, onDown, onUp, onEnter, onExit;

    void OnPointerClick(PointerEventData&) override { Call(onClick); }
    void OnPointerDown(PointerEventData&) override { Call(onDown); }
    void OnPointerUp(PointerEventData&) override { Call(onUp); }
    void OnPointerEnter(PointerEventData&) override { Call(onEnter); }
    void OnPointerExit(PointerEventData&) override { Call(onExit); }

private:
    void Call(const Callback& c) {
        // Calling an empty std::function would throw, so unset events are skipped.
        if (c) c(node());
    }
};

}  // namespace tl
