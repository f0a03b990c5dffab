#pragma once
// UITweenAnchoredPosition3D: moves a screen rectangle's anchored 3D position (TargetObj, default its
// own) from beginPosition to targetPosition; put at beginPosition as soon as it is enabled.
#include <glm/vec3.hpp>

#include "engine/ui/RectTransform.h"
#include "frame/UITweenDirected.h"

namespace tl {

class UITweenAnchoredPosition3D : public UITweenDirected {
    TL_COMPONENT_TYPE(UITweenAnchoredPosition3D)
public:
    // This tween's own play modes: the first three of TweenType.
    enum class TweenType { once = 0, loop = 1, pingPang = 2 };
    TweenType playType = TweenType::once;
    Ref<RectTransform> TargetObj;
    glm::vec3 beginPosition{0}, targetPosition{0};

    void Reflect(Reflector& r) override;
    void OnEnable() override;

protected:
    void Apply() override;
    tl::TweenType Mode() const override { return static_cast<tl::TweenType>(playType); }
};

}  // namespace tl
