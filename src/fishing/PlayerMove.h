#pragma once
// PlayerMove: the character on the dock. Walks while a walk control is held, walks by itself to a
// tapped spot (0.5 s, whatever the distance) and then performs the spot's action, and tells the main
// screen which spot it stands at through the spots' trigger colliders. Does not walk during a cast.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace tl {

class Node;
class SpriteRenderer;
class TextMesh;

class PlayerMove : public Component {
    TL_COMPONENT_TYPE(PlayerMove)
public:
    static constexpr float kTapLock = 0.5f;
    static constexpr float kWalkTime = 0.5f;
    static constexpr float kArrived = 0.2f;
    // Spot numbers of the main screen.
    enum Spot { None = 0, Fishing = 1, Scrape = 2, Feed = 3 };

    static Ref<PlayerMove> Instance;

    Ref<Node> trans;
    float speed = 5;
    Ref<SpriteRenderer> feedIcon;
    Ref<Node> colliderFishing, colliderScrape, colliderFeed;
    Ref<SpriteRenderer> roleIcon;
    // The figure's frames: "idle" shows idleFrame, "walk" cycles walkFrames. The skins replace them.
    SpritePtr idleFrame;
    std::vector<SpritePtr> walkFrames;
    float frameTime = 0.15f;
    Ref<TextMesh> tFeed;
    int direction = 0;
    glm::vec3 pos{0};
    float deltaTime = 0;
    bool isMoving = false;
    double clickTime = 0;
    // Keys A/D and the arrows walk the character outside a cast.
    bool keyboard = true;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
    void Reflect(Reflector& r) override;

    void MoveLeft(bool down);
    void MoveRight(bool down);
    void PlayerAnim(int direct);
    void ClickMoveTo(int index);
    void SetFeedIcon(const SpritePtr& sprite, int index);
    void SetRoleSpriteAndAnimation(SpriteRenderer* icon, SpritePtr idle, std::vector<SpritePtr> walk);

    // The spot number for a spot object's name; None for any other name.
    static int SpotOf(const std::string& name);
    // The walker may not start a tap-walk: a cast, the scraping or barnacle screen, busy customers.
    static bool Blocked();
    // Set by the customers: they are busy serving (arriving, eating, paying).
    static inline bool (*customersBusy)() = nullptr;

    // The animation last asked for ("idle" or "walk"), for the screens and tests.
    std::string animation = "idle";

private:
    void HandleKeys();
    void AnimateFigure();
    float frameClock_ = 0;
    size_t frame_ = 0;
};

}  // namespace tl
