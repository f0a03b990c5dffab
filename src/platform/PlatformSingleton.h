#pragma once
// The rule every platform component follows: the first one created becomes `Instance` and its node
// survives scene changes; a later one destroys its own node.
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace tl {

// Call from Awake. False when `self` was a second instance and its node is being destroyed.
template <class T>
bool ClaimPlatformInstance(Ref<T>& instance, T* self) {
    if (instance && instance.get() != self) {
        Destroy(self->node());
        return false;
    }
    instance = self;
    if (!self->node()->parent()) SceneManager::DontDestroyOnLoad(self->node());
    return true;
}

// Call from OnDestroy.
template <class T>
void ReleasePlatformInstance(Ref<T>& instance, T* self) {
    if (instance.get() == self) instance.Reset();
}

}  // namespace tl
