#pragma once
// PointerEventData: what a pointer handler is told. Positions are logical screen pixels.
#include <glm/vec2.hpp>

namespace tl {

class Node;
class Camera;

struct PointerEventData {
    glm::vec2 position{0};
    glm::vec2 pressPosition{0};
    glm::vec2 delta{0};  // movement since the last event
    glm::vec2 scrollDelta{0};
    Node* pointerEnter = nullptr;  // node under the pointer (valid during the call only)
    Node* pointerPress = nullptr;  // node that received the press
    bool dragging = false;
    bool overUI = false;             // the hit is a UI graphic (false: a world collider)
    const Camera* camera = nullptr;  // for world hits; nullptr for screen-space UI
    int button = 0;
    float clickTime = 0;
};

}  // namespace tl
