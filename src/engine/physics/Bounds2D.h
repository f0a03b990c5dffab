#pragma once
// An axis-aligned box in world units.
#include <glm/vec2.hpp>

namespace tl {

struct Bounds2D {
    glm::vec2 min{0};
    glm::vec2 max{0};
    glm::vec2 center() const { return (min + max) * 0.5f; }
    glm::vec2 size() const { return max - min; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace tl
