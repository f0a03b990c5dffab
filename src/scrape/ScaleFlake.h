#pragma once
// ScaleFlake: the little scale that flies off where a tile came off. A pooled object: it plays when it
// is switched on and hands itself back to the pool by switching itself off.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace tl {

class SpriteRenderer;

class ScaleFlake : public Component {
    TL_COMPONENT_TYPE(ScaleFlake)
public:
    float life = 0.45f;
    float gravity = 14;
    Ref<SpriteRenderer> sprite;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Reflect(Reflector& r) override;

private:
    float age_ = 0;
    glm::vec2 velocity_{0};
    float spin_ = 0;
};

}  // namespace tl
