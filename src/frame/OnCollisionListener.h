#pragma once
// OnCollisionListener: relays its node's physics contacts to callbacks set from code, each given
// (own node, other node). Only trigger contacts of 2D physics exist in this engine; the collision and
// 3D callbacks are kept for code that sets them and are never called.
#include <functional>

#include "engine/core/Component.h"

namespace tl {

class OnCollisionListener : public Component {
    TL_COMPONENT_TYPE(OnCollisionListener)
public:
    using Callback = std::function<void(Node* self, Node* other)>;
    Callback onTriggerEnter2D, onTriggerExit2D, onTriggerStay2D;
    Callback onCollisionEnter2D, onCollisionExit2D, onCollisionStay2D;
    Callback onTriggerEnter, onTriggerExit, onTriggerStay;
    Callback onCollisionEnter, onCollisionExit, onCollisionStay;

    void OnTriggerEnter2D(Collider2D* other) override { Call(onTriggerEnter2D, other); }
    void OnTriggerExit2D(Collider2D* other) override { Call(onTriggerExit2D, other); }
    void OnTriggerStay2D(Collider2D* other) override { Call(onTriggerStay2D, other); }

private:
    void Call(const Callback& c, Collider2D* other);
};

}  // namespace tl
