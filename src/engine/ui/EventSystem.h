#pragma once
// EventSystem: turns the pointer into UI events. Each frame (Input phase) it finds the topmost UI
// graphic under the pointer that catches it, or else a world collider under the pointer through the
// main camera, and sends enter/exit, down/up, click and drag to the first handler of each kind on that
// node or above it. A click is a down and an up on the same handler with no drag begun in between (a
// drag begins once the pointer moves dragThreshold pixels while pressed, at a drag handler).
#include <glm/vec2.hpp>

#include "engine/core/Ref.h"

namespace tl {

class Node;
class Component;

class EventSystem {
public:
    static constexpr float kDragThreshold = 10;

    // Reads Input; the Input phase runs it. Tests and tools may call Process with a pointer of their own.
    static void Tick();
    static void Process(glm::vec2 position, bool pressed, glm::vec2 scroll = {0, 0});

    // The control that took the last press (input fields keep focus through it).
    static Component* selected();
    static void SetSelected(Component* c);
    // The node under the pointer as of the last frame (UI or world), nullptr when none.
    static Node* hovered();
    static bool IsPointerOverUI();
    // Off: the pointer reaches nothing (a cover during transitions).
    static void SetEnabled(bool on);
    static bool enabled();
    // Forget presses and hovering (scene change, tests).
    static void Reset();
};

}  // namespace tl
