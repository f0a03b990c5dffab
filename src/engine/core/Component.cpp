/*
 * Switches components on and off and guards the start of their routines, leaving the active lists
 * to World and the running to Routines.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace tl {

Component::~Component() = default;

void Component::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    // Until the component is awake and its node active, only the flag changes; Node::AddComponent
    // and Node::RefreshActive read it later.
    if (!awake_ || destroyed_ || !node_ || !node_->activeInHierarchy()) return;
    if (e && !inActiveList_)
        World::Enable(this);
    else if (!e && inActiveList_)
        World::Disable(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && awake_ && !destroyed_ && node_ && node_->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    // A disabled component on an active node may still start routines. A refusal returns 0.
    if (!node_ || !node_->activeInHierarchy() || destroyed_) {
        LogWarning(std::string("StartRoutine refused: ") + TypeName() + " on '" + (node_ ? node_->name : "") +
                   "' is inactive; activate the node first");
        return 0;
    }
    return Routines::Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineId id) { Routines::Stop(id); }
void Component::StopAllRoutines() { Routines::StopAllOf(this); }

}  // namespace tl
