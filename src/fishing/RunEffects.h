#pragma once
// RunEffects: the short-lived things a fishing run shows around the hook: the "+1" of a catch and the
// mark of a hit that does not kill, the bubbles behind the hook and the puff where it bumps a wall.
// Each is a node of its own that animates on game time and removes itself; none of them touches the
// random numbers, so a seeded run swims exactly as it would without them.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"

namespace tl {

class Node;

namespace RunEffects {

inline constexpr float kFloatTime = 0.8f, kFloatRise = 1.2f;
inline constexpr float kBubbleTime = 0.9f;
inline constexpr int kPuffBubbles = 6;
// Drawn over the fish (10) and the hook (30), under the darkness overlay.
inline constexpr int kOrder = 40;

// A bold text that rises and fades at a world position.
Node* FloatText(glm::vec3 at, const std::string& text, Color color, int fontSize = 80);
// One bubble that rises from `at` and fades; `size` 1 is the 0.32-unit bubble picture.
Node* Bubble(glm::vec3 at, float size, float rise = 0.8f);
// A ring of bubbles bursting out of a point.
void Puff(glm::vec3 at);

}  // namespace RunEffects
}  // namespace tl
