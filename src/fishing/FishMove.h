#pragma once
// FishMove: a fish that swims where it faces with a wobble, turns at random intervals inside its depth
// band (offset downward by `offset`), turns back at the sea's edges, is pushed down near the surface,
// and heads for a wall's escape point when it swims into a wall.
#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"
#include "fishing/FishBase.h"

namespace tl {

class FishMove : public FishBase {
    TL_COMPONENT_TYPE(FishMove)
public:
    static constexpr float kSurface = -8, kSurfaceStep = 0.1f, kFarFromCamera = 20;

    float speed = 2;
    Ref<Node> moveTagert;
    float deltaTime = 0;
    int direction = 1;
    float waitTime = 0;
    bool isRotating = false;
    float sinSpeed = 1;
    float offset = 2.8f;
    Tween rotateTween;
    glm::vec3 rotateAngle{0};

    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
    void Reflect(Reflector& r) override;

    void GetNextPoint() override;
    // The pitch of the next turn for a fish at world height y in its band (random inside it).
    static float Pitch(float y, int minDepth, int maxDepth, float offset);
    // Far from the camera follower with the optimisation on: the swimmer stands still.
    static bool FarOff(const Node* self);

private:
    void TurnTo(glm::vec3 angles);
};

}  // namespace tl
