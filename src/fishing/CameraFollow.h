#pragma once
// CameraFollow: the world camera's follower. Each late frame it covers clamp01(deltaTime * speed) of
// the way to its target (x held inside the screen-shape bounds). During a cast it also owns the view
// size; on the dock DockCameraFit does.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace tl {

class Node;
class Camera;

class CameraFollow : public Component {
    TL_COMPONENT_TYPE(CameraFollow)
public:
    static constexpr float kWideAspect = 1.5f;
    static constexpr float kWideSize = 8, kNarrowSize = 10;

    Ref<Node> target;
    Ref<Camera> targetCamera;
    float speed = 6;
    float zPoint = -100;
    // Horizontal bounds for a 16:9 screen, widened or narrowed to the screen's shape at start.
    float left = 0, right = 0;
    float _left = 0, _right = 0;
    Ref<Node> trans;
    float x = 0, y = 0;
    // Half the view height during a cast (8 on wide screens, 10 on narrow ones); eased toward.
    float viewSize = kWideSize;
    float sizeSpeed = 3;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void Reflect(Reflector& r) override;

    // The bounds and view size for a screen of this aspect (width / height).
    static float ViewSizeFor(float aspect) { return aspect > kWideAspect ? kWideSize : kNarrowSize; }
    static float BoundsWidening(float aspect) { return (1 - 0.5625f * aspect) * 10; }
    // Jumps to the target at once (start of the scene).
    void Snap();
    // Shakes the view on top of the follow: it fades out over `duration` and never fights the follow.
    void Shake(float duration, float strength, int vibrato, float randomness);
    bool shaking() const { return shakeLeft_ > 0; }

private:
    void Fit();
    float fittedAspect_ = 0;
    glm::vec3 base_{0};
    bool hasBase_ = false;
    float shakeLeft_ = 0, shakeDuration_ = 0, shakeStrength_ = 0, shakeStep_ = 0, shakeRandomness_ = 0;
    float shakeAngle_ = 0, shakeNext_ = 0;
};

}  // namespace tl
