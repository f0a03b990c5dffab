#pragma once
// UnlockItem: one announcement of UnlockView and the button it flies to (found by path in the loaded
// scenes, since the button lives on another screen).
#include <string>

#include "engine/core/Component.h"

namespace tl {

class Node;

class UnlockItem : public Component {
    TL_COMPONENT_TYPE(UnlockItem)
public:
    std::string name;
    Ref<Node> item;
    Ref<Node> target;
    std::string targetPath;

    void Reflect(Reflector& r) override;
    // The target, looked up by targetPath when it is not set.
    Node* Target();
};

}  // namespace tl
