#pragma once
// MainThreadDispatcher: runs routines for code that owns no component, on a node that survives scene
// changes.
#include "engine/core/Component.h"

namespace tl {

class MainThreadDispatcher : public Component {
    TL_COMPONENT_TYPE(MainThreadDispatcher)
public:
    // The dispatcher, made on first use.
    static MainThreadDispatcher* Instance();
    void Enqueue(Routine routine) { StartRoutine(std::move(routine)); }

private:
    static Ref<MainThreadDispatcher> instance_;
};

}  // namespace tl
