#pragma once
// UITweenScale: scales its node from startScale to tagetScale; set to startScale when created and when
// enabled, it starts after `delay` seconds of game time.
#include <glm/vec3.hpp>

#include "frame/UITweenClassic.h"

namespace tl {

class UITweenScale : public UITweenClassic {
    TL_COMPONENT_TYPE(UITweenScale)
public:
    float delay = 0;
    glm::vec3 startScale{1}, tagetScale{1};

    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnEnable() override;

protected:
    void Apply() override;
    void SetToStart() override;

private:
    Routine DelayedPlay();
};

}  // namespace tl
