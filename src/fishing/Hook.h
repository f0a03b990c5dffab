#pragma once
// Hook: the object at the end of the line during a run. It deals its damage to a fish it starts to
// touch, at most once every half second (one cooldown for all fish); switches its collider, trail and
// line between the descent and the reel-in; and loops the reel sound while it is pulled back.
#include <memory>

#include "engine/core/Component.h"

namespace tl {

class Node;
class Collider2D;
class CircleCollider2D;
class TrailRenderer;
class LineRenderer;
class AudioSource;
class Rigidbody2D;
struct IHookConfig;

class Hook : public Component {
    TL_COMPONENT_TYPE(Hook)
public:
    static constexpr float kHitCooldown = 0.5f;

    Ref<Node> trans;
    Ref<Rigidbody2D> hookBody;
    Ref<CircleCollider2D> hookCollider;
    Ref<TrailRenderer> hookTrail;
    Ref<LineRenderer> hookLine;
    Ref<Node> rayPoint;
    Ref<AudioSource> audioSource;
    std::shared_ptr<const IHookConfig> hookConfig;
    double hitInterval = 0;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void Reflect(Reflector& r) override;

    void HookIn();
    void ShowCollider(bool show);
    void HookBack();
    int Damage() const;
};

}  // namespace tl
