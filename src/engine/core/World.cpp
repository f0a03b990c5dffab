/*
 * Runs the frame loop and carries components from Awake through enabling, Start and the per-frame
 * calls to disabling and destruction. The functions share one State: the systems of each phase,
 * the update and late lists, the start queue and the pending destroys. Enable appends to the
 * lists, while Disable blanks a slot instead of erasing it, so Step can walk them by index as
 * callbacks switch components on and off. Compaction and deferred destroys come at the end of
 * Step, once both loops are over.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace tl {
namespace {

struct SystemEntry {
    int id;
    int order;
    std::string name;
    World::System fn;
};

struct PendingDestroy {
    Ref<Object> target;
    double due;  // game time
};

struct State {
    std::array<std::vector<SystemEntry>, static_cast<size_t>(World::Phase::COUNT)> systems;
    int nextSystemId = 1;
    // Enabled and active components that override Update / LateUpdate, in enable order; holes are nullptr.
    std::vector<Component*> update, late;
    // Set when Disable blanks a slot, so that CompactActive can return at once when there is no
    // gap to close.
    bool holes = false;
    // A component disabled before its Start and enabled again is queued twice; started_ keeps
    // Start from running twice.
    std::vector<Ref<Component>> startQueue;
    std::vector<PendingDestroy> destroys;
    std::vector<std::function<void()>> shutdownHooks;
    bool inFrame = false;
};

State& St() {
    static State s;
    return s;
}

void RunPhase(World::Phase p) {
    auto& list = St().systems[static_cast<size_t>(p)];
    for (size_t i = 0; i < list.size(); ++i) list[i].fn();
}

// Closes the gaps in order and renumbers: [A, null, B] becomes [A, B], and B's slot goes from 2 to
// 1. It must not run inside the Update or LateUpdate loop, whose index would then skip components.
void CompactActive() {
    auto& s = St();
    if (!s.holes) return;
    std::erase(s.update, nullptr);
    std::erase(s.late, nullptr);
    for (uint32_t i = 0; i < s.update.size(); ++i) World::SetSlots(s.update[i], i, true);
    for (uint32_t i = 0; i < s.late.size(); ++i) World::SetSlots(s.late[i], i, false);
    s.holes = false;
}

void CollectSubtree(Node* n, std::vector<Node*>& out) {
    out.push_back(n);
    for (size_t i = 0; i < n->childCount(); ++i) CollectSubtree(n->GetChild(i), out);
}

}  // namespace

int World::AddSystem(Phase phase, System system, int order, std::string name) {
    auto& s = St();
    auto& list = s.systems[static_cast<size_t>(phase)];
    SystemEntry e{s.nextSystemId++, order, std::move(name), std::move(system)};
    // upper_bound gives the place after equal orders: with orders 0, 0, 5 a new 0 goes in at index
    // 2, behind those registered earlier.
    auto pos = std::upper_bound(list.begin(), list.end(), order,
                                [](int o, const SystemEntry& x) { return o < x.order; });
    list.insert(pos, std::move(e));
    return s.nextSystemId - 1;
}

void World::RemoveSystem(int id) {
    for (auto& list : St().systems) std::erase_if(list, [&](const SystemEntry& e) { return e.id == id; });
}

bool World::InFrame() { return St().inFrame; }
size_t World::ActiveComponentCount() {
    size_t n = 0;
    // Holes are skipped, and a component that overrides only LateUpdate is not in this list, so it
    // does not count.
    for (auto* c : St().update) n += c != nullptr;
    return n;
}

void World::SetSlots(Component* c, uint32_t slot, bool update) {
    (update ? c->updateSlot_ : c->lateSlot_) = slot;
}

void World::Enable(Component* c) {
    if (!c) return;
    auto& s = St();
    c->inActiveList_ = true;
    unsigned hooks = c->FrameHooks();
    if (hooks & Component::kUpdate) {
        c->updateSlot_ = static_cast<uint32_t>(s.update.size());
        s.update.push_back(c);
    }
    if (hooks & Component::kLateUpdate) {
        c->lateSlot_ = static_cast<uint32_t>(s.late.size());
        s.late.push_back(c);
    }
    if (!c->started_) s.startQueue.emplace_back(c);
    // Called last, so that an OnEnable that disables its own component finds the slots filled and
    // can blank them.
    c->OnEnable();
}

void World::Disable(Component* c) {
    auto& s = St();
    if (!c->inActiveList_) return;
    c->inActiveList_ = false;
    // The component may have no entry here, or a slot number left from before, so the entry must
    // match before it is blanked.
    if (c->updateSlot_ < s.update.size() && s.update[c->updateSlot_] == c) {
        s.update[c->updateSlot_] = nullptr;
        s.holes = true;
    }
    if (c->lateSlot_ < s.late.size() && s.late[c->lateSlot_] == c) {
        s.late[c->lateSlot_] = nullptr;
        s.holes = true;
    }
    c->OnDisable();
}

void World::Awaken(Node* root) {
    std::vector<Node*> nodes;
    CollectSubtree(root, nodes);
    // Held as Refs, since a callback may destroy components further down the list; those then read
    // as null and are passed over.
    std::vector<Ref<Component>> comps;
    for (Node* n : nodes)
        for (auto& c : n->components()) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c || c->awake_) continue;
        c->awake_ = true;
        c->Awake();
    }
    // A second pass, so that the whole subtree has had its Awake before this loop enables
    // anything. The state is read again because an Awake may have changed it.
    for (auto& r : comps) {
        Component* c = r.get();
        if (c && c->awake_ && !c->destroyed_ && c->enabled_ && !c->inActiveList_ &&
            c->node_->activeInHierarchy())
            Enable(c);
    }
}

// At game time 10 a delay of 2 falls due at 12; a negative delay counts as 0. An undelayed request
// marks a node at once, though the node stays in place until a flush.
void World::RequestDestroy(Object* o, float delay) {
    St().destroys.push_back({Ref<Object>(o), Time::time() + std::max(0.f, delay)});
    if (delay <= 0) {
        if (auto* n = dynamic_cast<Node*>(o)) n->destroyRequested_ = true;
    }
}

void World::DestroyNodeNow(Node* n) {
    std::vector<Node*> nodes;
    CollectSubtree(n, nodes);
    std::vector<Ref<Component>> comps;
    for (Node* x : nodes) {
        x->destroyRequested_ = true;
        for (auto& c : x->components()) comps.emplace_back(c.get());
    }
    for (auto& r : comps)
        if (Component* c = r.get()) {
            if (c->inActiveList_) Disable(c);
            Routines::StopAllOf(c);
        }
    for (auto& r : comps)
        if (Component* c = r.get(); c && !c->destroyed_) {
            // Set before the callback, so that a nested destroy does not call OnDestroy again. A
            // component that never had its Awake gets no OnDestroy either.
            c->destroyed_ = true;
            if (c->awake_) c->OnDestroy();
        }
    if (Node* owner = n->parent_) {
        // The parent owns the node: detaching hands that ownership over, and the reset frees the
        // subtree.
        auto owned = owner->DetachChild(n);
        owned.reset();
    }
}

void World::DestroyComponentNow(Component* c) {
    if (c->inActiveList_) Disable(c);
    Routines::StopAllOf(c);
    Node* owner = c->node();
    if (!c->destroyed_) {
        c->destroyed_ = true;
        if (c->awake_) c->OnDestroy();
    }
    if (owner) owner->RemoveComponent(c);
}

void World::FlushDestroys() {
    auto& s = St();
    // An OnDestroy may request more destroys, which are handled in a further round of the same
    // flush. The cap of 64 rounds stops an endless chain; what remains waits for the next flush.
    for (int round = 0; round < 64 && !s.destroys.empty(); ++round) {
        std::vector<PendingDestroy> due, later;
        for (auto& d : s.destroys) (d.due <= Time::time() ? due : later).push_back(d);
        // Put back before the callbacks run, since assigning it afterwards would drop the requests
        // they add.
        s.destroys = std::move(later);
        if (due.empty()) break;
        for (auto& d : due) {
            Object* o = d.target.get();
            if (!o) continue;
            if (auto* n = dynamic_cast<Node*>(o)) {
                if (!n->isContainer()) DestroyNodeNow(n);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(c);
            }
        }
    }
    CompactActive();
}

// Applies the same test as the Start loop in Step, because the queue can also hold components that
// are inactive or gone.
bool World::StartsPending() {
    for (const auto& r : St().startQueue)
        if (Component* c = r.get(); c && !c->started_ && c->isActiveAndEnabled()) return true;
    return false;
}

void World::Step(float dt) {
    auto& s = St();
    s.inFrame = true;
    Time::Advance(dt);
    RunPhase(Phase::Input);

    // Start: components enabled since the last frame, including ones enabled by other Starts.
    for (size_t i = 0; i < s.startQueue.size(); ++i) {
        Component* c = s.startQueue[i].get();
        if (c && !c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
    // Components that were inactive stay queued, so their Start comes in the first frame that
    // finds them active.
    std::erase_if(s.startQueue, [](const Ref<Component>& r) { return !r || r->started(); });

    // Components enabled during Update get their first Update next frame, after Start.
    size_t n = s.update.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = s.update[i]; c && c->started_) c->Update();

    Routines::ResumeFrameWaits();
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Physics);

    // Counted afresh after Update: a component enabled there is already in this list, but started_
    // is still false, so its LateUpdate waits as well.
    n = s.late.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = s.late[i]; c && c->started_) c->LateUpdate();

    RunPhase(Phase::Render);
    Routines::ResumeEndOfFrame();
    RunPhase(Phase::EndOfFrame);
    SceneManager::ApplyPendingLoad();
    FlushDestroys();
    s.inFrame = false;
}

void World::RunFrames(int frames, float step) {
    for (int i = 0; i < frames; ++i) Step(step);
}

void World::AddShutdownHook(std::function<void()> hook) { St().shutdownHooks.push_back(std::move(hook)); }

void World::Shutdown() {
    auto& s = St();
    SceneManager::UnloadAll();
    FlushDestroys();
    Routines::Clear();
    // Hooks and systems stay registered, so a later Shutdown runs the same hooks again.
    for (auto& hook : s.shutdownHooks) hook();
    s.startQueue.clear();
    s.destroys.clear();
    s.update.clear();
    s.late.clear();
    s.holes = false;
}

}  // namespace tl
