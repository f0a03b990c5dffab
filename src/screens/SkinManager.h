#pragma once
// SkinManager: on the dock, swaps the role and ship models when the skin in use changes ("change_role",
// "change_ship"). The walker takes the new role's picture and walk frames (the model's SpriteAnim
// "idle" and "walk" sequences). A skin without a model leaves the dock as it is.
#include <any>

#include "engine/core/Component.h"

namespace tl {

class Node;
class PlayerMove;

class SkinManager : public Component {
    TL_COMPONENT_TYPE(SkinManager)
public:
    Ref<Node> shipParent, roleParent;
    Ref<PlayerMove> playerMove;
    Ref<Node> currentShip, currentRole;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ChangeRole(const std::any& arg);
    void ChangeShip(const std::any& arg);
};

}  // namespace tl
