#pragma once
// KnifeMove: the scraping knife. It measures the pointer's speed in logical screen pixels per second
// (the same at every window size) and holds a peak for `timeToReset` seconds, so a flick followed by
// slow movement still counts as fast for a moment. The host screen moves it under the pointer every
// frame with Follow; the knife's collider then covers the whole way it went this frame, so a fast
// stroke touches every tile it crossed instead of jumping over them.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "config/IKnifeConfig.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace tl {

class PolygonCollider2D;
class SpriteRenderer;

class KnifeMove : public Component {
    TL_COMPONENT_TYPE(KnifeMove)
public:
    static constexpr const char* kTag = "Knife";

    Ref<Node> trans;
    IKnifeConfig config;
    glm::vec3 mouseDelta{0};
    glm::vec3 lastMousePosition{0};
    float mouseSpeed = 0;
    float maxSpeed = 0;
    double lastMovementSoundTime = 0;
    float timeToReset = 0.2f;
    float dropTimer = 0.2f;
    float deltaTime = 0;
    float soundCooldown1 = 1.5f;
    bool isMoving = true;
    glm::vec3 oldpos{0};
    // The blade's collider and its size in the knife's local units; Follow stretches it over the stroke.
    Ref<PolygonCollider2D> blade;
    glm::vec2 bladeSize{0.25f, 1.2f};
    glm::vec2 bladeOffset{0, 0};
    // The knife's picture warms up to warnColor as the stroke nears the knife's safe speed (from
    // warnFrom of it), so the player can ease off before anything cracks, and turns tooFastColor
    // beyond it, where scales may break.
    Ref<SpriteRenderer> picture;
    Color tooFastColor{1, 0.45f, 0.35f, 1};
    Color warnColor{1, 0.82f, 0.4f, 1};
    float warnFrom = 0.7f;
    // The blade cuts only while the pointer is held on the scraping area; a mouse that merely moves
    // carries the knife over the fish without touching it. The lifted knife is drawn faded.
    bool cutting = true;
    float liftedAlpha = 0.55f;

    bool TooFast() const { return mouseSpeed > static_cast<float>(config.speed); }
    // The picture's colour for the current speed and press.
    Color Shade() const;
    void SetCutting(bool on);

    void Awake() override;
    void Start() override;
    void Update() override;
    void Reflect(Reflector& r) override;

    float GetMouseSpeed() const { return mouseSpeed; }
    bool IsMovingLeftToRight() const { return mouseDelta.x >= 0; }
    void Destroy();
    // Places the knife at a world point (z 0) and sweeps the blade from where it was.
    void Follow(const glm::vec3& world);
    // One frame of speed tracking with an explicit pointer position and frame time (Update uses the
    // real ones). `pressed` marks the frame a press began: a finger that lands elsewhere did not fly there.
    void Track(const glm::vec3& pointer, float dt, bool pressed = false);

private:
    void SetBlade(glm::vec2 from);
    bool placed_ = false;
    glm::vec3 lastWorld_{0};
};

}  // namespace tl
