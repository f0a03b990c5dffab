#pragma once
// CanvasSystem: each frame, before drawing, lays out every enabled canvas (rectangles, size fitters,
// layout groups) and lists what to draw and what catches the pointer; its painter pass then draws the
// canvases over the cameras in sorting order.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Ref.h"

namespace tl {

class Canvas;
class Graphic;
class Node;

class CanvasSystem {
public:
    static void Add(Canvas* c);
    static void Remove(Canvas* c);

    // Layout and lists (World's Render phase runs it before the cameras draw; tests call it directly).
    static void Update();
    static void Paint();

    // The graphic under a screen point that catches the pointer, topmost first (masks, canvas groups,
    // filled images and RaycastFilters respected); as of the last Update.
    static Graphic* Raycast(glm::vec2 screen);
    static std::vector<Graphic*> RaycastAll(glm::vec2 screen);

    // Work counters for tests and benchmarks: arrangements of layout groups and size changes by fitters.
    static uint64_t layoutWork();
    static size_t drawItemCount();

    static glm::vec2 screenSize();
};

}  // namespace tl
