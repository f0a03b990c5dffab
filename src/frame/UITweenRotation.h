#pragma once
// UITweenRotation: turns TargetObj (default its own node) between two sets of world Euler angles,
// each angle interpolated on its own; set to beginRotation as soon as it is enabled.
#include <glm/vec3.hpp>

#include "frame/UITweenDirected.h"

namespace tl {

class Node;

class UITweenRotation : public UITweenDirected {
    TL_COMPONENT_TYPE(UITweenRotation)
public:
    tl::TweenType playType = tl::TweenType::once;
    Ref<Node> TargetObj;
    glm::vec3 beginRotation{0}, tagetRotation{0};

    void Reflect(Reflector& r) override;
    void OnEnable() override;

protected:
    void Apply() override;
    tl::TweenType Mode() const override { return playType; }
};

}  // namespace tl
