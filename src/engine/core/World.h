#pragma once
// World: the frame loop and the component lifecycle.
//
// One frame (Step): time -> Input systems -> Start of newly enabled components -> Update -> routines ->
// Tween systems -> Physics systems -> LateUpdate -> Render systems -> end-of-frame routines -> pending scene
// switch -> deferred destroys. The engine's own systems of the phases are listed in running order in
// engine/loop/FrameSystems.cpp; other code may join a phase with AddSystem.
#include <cstdint>
#include <functional>
#include <string>

namespace tl {

class Node;
class Component;
class Object;

class World {
public:
    enum class Phase { Input, Tweens, Physics, Render, EndOfFrame, COUNT };
    using System = std::function<void()>;
    // Systems of one phase run in order of `order`, then of registration. Returns an id for RemoveSystem.
    static int AddSystem(Phase phase, System system, int order = 0, std::string name = {});
    static void RemoveSystem(int id);

    // Runs one frame with this much real time elapsed since the last one.
    static void Step(float unscaledSeconds);
    // Runs `frames` frames of fixed length (the headless virtual clock).
    static void RunFrames(int frames, float step = 1.f / 60.f);

    // A subtree just entered a live scene: Awake on every component, then OnEnable where active.
    static void Awaken(Node* root);
    static void RequestDestroy(Object* object, float delaySeconds);
    static void FlushDestroys();
    // Destroys every scene (persistent ones too) and routines, then runs the shutdown hooks so modules
    // drop state that outlives nodes (tweens, delayed calls); used at exit and by tests.
    static void Shutdown();
    static void AddShutdownHook(std::function<void()> hook);

    static size_t ActiveComponentCount();
    static bool InFrame();
    // Components enabled and not yet started: their Start is due in the next frame.
    static bool StartsPending();

    // Lifecycle plumbing used by Node and Component.
    static void Enable(Component* c);
    static void Disable(Component* c);
    static void DestroyNodeNow(Node* n);
    static void DestroyComponentNow(Component* c);
    static void SetSlots(Component* c, uint32_t slot, bool update);
};

}  // namespace tl
