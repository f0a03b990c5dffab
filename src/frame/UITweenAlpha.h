#pragma once
// UITweenAlpha: fades a fade group (CGroup, default the one on its node). Opacity = targetAlpha x
// curveSpeed when beginAlpha <= targetAlpha, else 1 - (beginAlpha - targetAlpha) x curveSpeed; so a fade
// up always starts from 0. Nothing is set on enable before the delay.
#include "engine/ui/CanvasGroup.h"
#include "frame/UITweenDirected.h"

namespace tl {

class UITweenAlpha : public UITweenDirected {
    TL_COMPONENT_TYPE(UITweenAlpha)
public:
    tl::TweenType playType = tl::TweenType::once;
    Ref<CanvasGroup> CGroup;
    float beginAlpha = 0, targetAlpha = 1;

    void Reflect(Reflector& r) override;
    void OnEnable() override;

protected:
    void Apply() override;
    tl::TweenType Mode() const override { return playType; }
};

}  // namespace tl
