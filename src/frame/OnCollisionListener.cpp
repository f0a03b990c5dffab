/*
 * Calls a callback only when it is set, and passes a null other node when the contact has no
 * collider.
 */
#include "frame/OnCollisionListener.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider2D.h"

namespace tl {

TL_REGISTER_COMPONENT(OnCollisionListener);

void OnCollisionListener::Call(const Callback& c, Collider2D* other) {
    if (c) c(node(), other ? other->node() : nullptr);
}

}  // namespace tl
