#pragma once
// Component: behaviour attached to a Node. The engine calls the hooks below; a hook runs only while the
// component is enabled and its node is active in the hierarchy (Awake and OnDestroy excepted).
//
// Order for one component: Awake -> OnEnable -> Start -> Update/LateUpdate each frame -> OnDisable ->
// OnDestroy.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"

namespace tl {

class Node;
class Collider2D;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    // Runs once when the component is created in the world (AddComponent, scene load, Instantiate), even if
    // the component is disabled or its node inactive, after every field and Ref of its tree is set. Take
    // your own components and set static Instance here; other objects may not have run Awake yet.
    virtual void Awake() {}
    // Each time the component becomes enabled and active in the hierarchy. Join event lists here.
    virtual void OnEnable() {}
    // Once, before the first Update, at the start of the frame after the component became enabled.
    // Every Awake of its scene has run by then.
    virtual void Start() {}
    // Every frame. Use Time::deltaTime, never the wall clock, or a time scale of 0 will not pause you.
    virtual void Update() {}
    // Every frame after all Updates, tweens and physics (cameras follow here).
    virtual void LateUpdate() {}
    // Each time the component stops being enabled and active; leave event lists here.
    virtual void OnDisable() {}
    // Once when the component or its node is destroyed (after OnDisable). Other objects destroyed in the
    // same frame may already have had their OnDestroy.
    virtual void OnDestroy() {}
    // Physics contacts; the other collider is alive for the duration of the call only.
    virtual void OnTriggerEnter2D(Collider2D* other) {}
    virtual void OnTriggerExit2D(Collider2D* other) {}
    virtual void OnTriggerStay2D(Collider2D* other) {}
    // Serialisable fields (see Reflect.h). Call the base class's Reflect first in derived classes.
    virtual void Reflect(Reflector& r) {}

    virtual const char* TypeName() const = 0;
    virtual std::unique_ptr<Component> NewInstance() const = 0;
    // Which per-frame hooks the type overrides (kUpdate | kLateUpdate), so the frame loop visits only
    // components that do work. Filled in by TL_COMPONENT_TYPE.
    enum : unsigned { kUpdate = 1, kLateUpdate = 2 };
    virtual unsigned FrameHooks() const { return kUpdate | kLateUpdate; }

    Node* node() const { return node_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake, and its node active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    bool awake() const { return awake_; }
    bool destroyed() const { return destroyed_; }

    // Starts a routine owned by this component; it runs at once until its first wait. It stops when the
    // node is deactivated or destroyed. A routine started on an inactive component is refused.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

private:
    friend class Node;
    friend class World;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool inActiveList_ = false;  // receives OnEnable'd state
    bool destroyed_ = false;
    uint32_t updateSlot_ = 0;
    uint32_t lateSlot_ = 0;
};

// In a component class body: TL_COMPONENT_TYPE(ShopView)
// A type that does not declare Update (or LateUpdate) itself, nor inherits one, is never visited for it.
#define TL_COMPONENT_TYPE(T)                                                                               \
public:                                                                                                    \
    const char* TypeName() const override { return #T; }                                                   \
    std::unique_ptr<::tl::Component> NewInstance() const override { return std::make_unique<T>(); }        \
    unsigned FrameHooks() const override {                                                                 \
        return (std::is_same_v<decltype(&T::Update), void (::tl::Component::*)()> ? 0u : kUpdate) |        \
               (std::is_same_v<decltype(&T::LateUpdate), void (::tl::Component::*)()> ? 0u : kLateUpdate); \
    }

}  // namespace tl
