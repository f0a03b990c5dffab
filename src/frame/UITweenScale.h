#pragma once
// UITweenScale: scales its node from startScale to tagetScale; set to startScale when created and when
// enabled, it starts after `delay` seconds of game time.
#include <glm/vec3.hpp>

#include "frame/TweenType.h"
#include "frame/UITweenBase.h"

namespace tl {

class UITweenScale : public UITweenBase {
    TL_COMPONENT_TYPE(UITweenScale)
public:
    TweenType playType = TweenType::once;
    bool isbegin = false;
    bool finishDestroy = false;
    float delay = 0;
    glm::vec3 startScale{1}, tagetScale{1};

    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Play();
    void ResetToStart();

protected:
    void Apply() override;

private:
    Routine DelayedPlay();
};

}  // namespace tl
