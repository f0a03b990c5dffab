#pragma once
// NodeQuery: questions about a node that other modules answer (the script driver and tests ask them).
// The UI module registers a provider for its screen rectangles and label texts; world labels answer
// for themselves. Providers are tried in registration order; the first answer wins.
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>

namespace tl {

class Node;

class NodeQuery {
public:
    // The node's rectangle on the logical screen (x, y, width, height; origin bottom-left).
    using RectProvider = std::function<std::optional<glm::vec4>(const Node*)>;
    // The text the node shows (its label).
    using TextProvider = std::function<std::optional<std::string>(const Node*)>;
    static int AddScreenRectProvider(RectProvider p);
    static int AddTextProvider(TextProvider p);
    static void Remove(int id);

    static std::optional<glm::vec4> ScreenRect(const Node* n);
    static std::optional<std::string> Text(const Node* n);
    // Centre of the screen rectangle, else the world position through the main camera.
    static std::optional<glm::vec2> ScreenPoint(const Node* n);
};

}  // namespace tl
