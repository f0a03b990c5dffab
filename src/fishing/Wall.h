#pragma once
// Wall: a rock of the layer "Wall" (tagged "Wall", with a trigger collider). It stops the hook's ray,
// and swimmers that enter it head for the nearest of its escape points.
#include <vector>

#include "engine/core/Component.h"

namespace tl {

class Node;
class Collider2D;

class Wall : public Component {
    TL_COMPONENT_TYPE(Wall)
public:
    std::vector<Ref<Node>> points;

    void Reflect(Reflector& r) override { r("points", points); }
    // The escape point inside the sea (|x| < 25) nearest to `from`; the first of equals; nullptr if none.
    Node* NearestPoint(glm::vec3 from) const;
    // The point a swimmer at `from` escapes toward when `other` starts to overlap it: none unless
    // `other` is a wall (tagged "Wall", with a Wall) and not the swimmer's current target.
    static Node* EscapePoint(Collider2D* other, const Node* target, glm::vec3 from);
    // `other` is tagged "Wall".
    static bool IsWall(Collider2D* other);
};

}  // namespace tl
