/*
 * Steers a fish by rotating its node: LateUpdate moves it along its right axis, so yaw picks the
 * side and pitch makes it climb or dive. Turns come from the wander clock through GetNextPoint, or
 * from a wall trigger, and both go through TurnTo, which eases the rotation over one second. While
 * moveTagert is set the wander clock stands still. Start sets inited last, and LateUpdate waits
 * for it.
 */
#include "fishing/FishMove.h"

#include <cmath>

#include "config/IFishConfig.h"
#include "core/GameStatus.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "fishing/CameraFollow.h"
#include "fishing/FishingLogic.h"
#include "fishing/Wall.h"

namespace tl {

TL_REGISTER_COMPONENT(FishMove);

void FishMove::Reflect(Reflector& r) {
    FishBase::Reflect(r);
    r("speed", speed);
    r("direction", direction);
    r("sinSpeed", sinSpeed);
    r("offset", offset);
}

bool FishMove::FarOff(const Node* self) {
    // When any piece needed for the distance check is missing the answer is false, so swimmers
    // keep moving.
    if (!GameStatus::Instance || !GameStatus::Instance->optimize) return false;
    auto* logic = FishingLogic::Instance.get();
    if (!logic || !logic->cameraFollow) return false;
    float cy = logic->cameraFollow->node()->position().y;
    return std::abs(self->position().y - cy) > kFarFromCamera;
}

float FishMove::Pitch(float y, int minDepth, int maxDepth, float offset) {
    // With a depthometer of 1, a band of 10 to 20 and an offset of 2.8, a fish below -22.8 noses
    // up at 60, one above -12.8 dives at -60, and one between gets a random pitch.
    if (y < -GameStatus::depthometer * static_cast<float>(maxDepth) - offset) return 60;
    if (y > -GameStatus::depthometer * static_cast<float>(minDepth) - offset) return -60;
    return Random::Range(-45.f, 45.f);
}

void FishMove::Start() {
    speed = Random::Range(0.8f * speed, 1.2f * speed);
    direction = Random::Range(0, 100) < 50 ? 1 : -1;
    GetNextPoint();
    inited = true;
}

void FishMove::TurnTo(glm::vec3 angles) {
    isRotating = true;
    rotateAngle = angles;
    // Only one rotation may drive the node, so the running turn is stopped before the next begins.
    rotateTween.Kill();
    // The fish can be destroyed during the turn, so the callback holds a Ref and checks it.
    Ref<FishMove> self(this);
    rotateTween = tween::LocalRotate(node(), angles, 1.f).OnComplete([self] {
        if (self) self->isRotating = false;
    });
}

void FishMove::GetNextPoint() {
    float x = node()->position().x;
    float heading;
    if (x < -GameStatus::horizontalLimit) {
        direction = 1;
        heading = 0;
    } else if (x > GameStatus::horizontalLimit) {
        direction = -1;
        heading = 180;
    } else {
        heading = direction <= 0 ? 180.f : 0.f;
    }
    float pitch = fishConfig ? Pitch(node()->position().y, fishConfig->minDepth, fishConfig->maxDepth, offset)
                             : Random::Range(-45.f, 45.f);
    sinSpeed = Random::Range(1.f, 2.f);
    TurnTo({0, heading, pitch});
}

void FishMove::LateUpdate() {
    if (!inited || !fishConfig) return;
    Node* n = node();
    if (FarOff(n)) return;
    deltaTime = Time::deltaTime();
    glm::vec3 p = n->position();
    // Above the surface limit the nose is forced down at once and the fish sinks a fixed step per
    // frame, on top of its normal swimming.
    if (p.y > kSurface) {
        n->SetLocalEulerAngles({0, direction <= 0 ? 180.f : 0.f, -45.f});
        p.y -= kSurfaceStep;
    }
    p += n->right() * (speed * deltaTime * speedAdd) +
         n->up() * (deltaTime * std::sin(static_cast<float>(Time::time()) * sinSpeed) * 0.5f);
    p.z = 0;
    n->SetPosition(p);
    if (moveTagert) return;
    Wander(waitTime, deltaTime);
}

void FishMove::OnTriggerEnter2D(Collider2D* other) {
    // A turn in progress is left to finish, so a wall entered during it does not change the
    // course.
    if (isRotating) return;
    Node* point = Wall::EscapePoint(other, moveTagert.get(), node()->position());
    if (!point) return;
    moveTagert = point;
    // This burst lasts while the wall is touched, because Wander is what fades it; afterwards it
    // needs about 4 s to fall from 5 to 1.
    speedAdd = 5;
    glm::vec3 me = node()->position(), to = point->position();
    direction = to.x > me.x ? 1 : -1;
    TurnTo({0, direction > 0 ? 0.f : 180.f, to.y > me.y ? 45.f : -45.f});
}

void FishMove::OnTriggerExit2D(Collider2D* other) {
    if (Wall::IsWall(other) && moveTagert) moveTagert.Reset();
}

}  // namespace tl
