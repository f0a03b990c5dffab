#pragma once
// The engine's work in every frame, listed in one place in the order it runs (FrameSystems.cpp). The
// list joins the frame loop when the program starts; World::Step runs the phases in turn and, within a
// phase, these systems top to bottom.
#include <string_view>
#include <vector>

#include "engine/core/World.h"

namespace tl {

struct FrameSystem {
    World::Phase phase;
    std::string_view name;
    void (*run)();
};

// The list, in running order.
const std::vector<FrameSystem>& FrameSystems();

}  // namespace tl
