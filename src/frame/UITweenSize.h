#pragma once
// UITweenSize: resizes a screen rectangle (TargetObj, default its own) from the size it has when enabled
// to targetSize.
#include <glm/vec2.hpp>

#include "engine/ui/RectTransform.h"
#include "frame/UITweenDirected.h"

namespace tl {

class UITweenSize : public UITweenDirected {
    TL_COMPONENT_TYPE(UITweenSize)
public:
    tl::TweenType playType = tl::TweenType::once;
    Ref<RectTransform> TargetObj;
    glm::vec2 beginSize{0}, targetSize{0};

    void Reflect(Reflector& r) override;
    void OnEnable() override;

protected:
    void Apply() override;
    tl::TweenType Mode() const override { return playType; }
};

}  // namespace tl
