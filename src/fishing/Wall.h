#pragma once
// Wall: a rock of the layer "Wall" (tagged "Wall", with a trigger collider). It stops the hook's ray,
// and swimmers that enter it head for the nearest of its escape points.
#include <vector>

#include "engine/core/Component.h"

namespace tl {

class Node;

class Wall : public Component {
    TL_COMPONENT_TYPE(Wall)
public:
    std::vector<Ref<Node>> points;

    void Reflect(Reflector& r) override { r("points", points); }
    // The escape point inside the sea (|x| < 25) nearest to `from`; the first of equals; nullptr if none.
    Node* NearestPoint(glm::vec3 from) const;
};

}  // namespace tl
