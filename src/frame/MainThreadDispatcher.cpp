/*
 * Builds the dispatcher node when Instance finds its reference empty, and marks the node to
 * outlive scene loads; later calls return the same component.
 */
#include "frame/MainThreadDispatcher.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"

namespace tl {

TL_REGISTER_COMPONENT(MainThreadDispatcher);

Ref<MainThreadDispatcher> MainThreadDispatcher::instance_;

MainThreadDispatcher* MainThreadDispatcher::Instance() {
    if (!instance_) {
        Node* n = Node::Create("MainThreadDispatcher");
        instance_ = n->AddComponent<MainThreadDispatcher>();
        SceneManager::DontDestroyOnLoad(n);
    }
    return instance_.get();
}

}  // namespace tl
