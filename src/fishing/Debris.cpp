/*
 * Drifts a swimmer along its own right axis each late frame with a small sine bob, then lets the
 * wander clock in FishBase decide when it turns. Touching a wall stores an escape point in
 * moveTagert, which pauses that clock until a wall is left. The facing is a yaw of 0 or 180, so
 * turning the node is what reverses the movement.
 */
#include "fishing/Debris.h"

#include <cmath>

#include "core/GameStatus.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "fishing/FishMove.h"
#include "fishing/Wall.h"

namespace tl {

TL_REGISTER_COMPONENT(Debris);

void Debris::Reflect(Reflector& r) {
    FishBase::Reflect(r);
    r("speed", speed);
    r("sinSpeed", sinSpeed);
    r("direction", direction);
}

void Debris::Start() { speed = Random::Range(speed, 1.4f * speed); }

// Only the heading changes; the tilt set in the asset stays.
void Debris::Face(int dir) {
    direction = dir;
    glm::vec3 e = node()->localEulerAngles();
    node()->SetLocalEulerAngles({e.x, dir > 0 ? 0.f : 180.f, e.z});
}

void Debris::GetNextPoint() {
    float x = node()->position().x;
    // Outside the limits the way back to the middle wins over the current direction; inside them a
    // direction of 0 counts as left.
    if (x < -GameStatus::horizontalLimit)
        Face(1);
    else if (x > GameStatus::horizontalLimit)
        Face(-1);
    else
        Face(direction <= 0 ? -1 : 1);
    sinSpeed = Random::Range(1.f, 2.f);
}

void Debris::LateUpdate() {
    Node* n = node();
    if (FishMove::FarOff(n)) return;
    deltaTime = Time::deltaTime();
    glm::vec3 p = n->position();
    float z = p.z;
    p += n->right() * (speed * deltaTime * speedAdd) +
         n->up() * (deltaTime * std::sin(static_cast<float>(Time::time()) * sinSpeed) * 0.5f);
    // A tilted node's axes can point partly into z, so the old z is put back.
    p.z = z;
    n->SetPosition(p);
    if (moveTagert) return;
    Wander(waitTime, deltaTime);
}

void Debris::OnTriggerEnter2D(Collider2D* other) {
    Node* point = Wall::EscapePoint(other, moveTagert.get(), node()->position());
    if (!point) return;
    moveTagert = point;
    Face(point->position().x > node()->position().x ? 1 : -1);
}

void Debris::OnTriggerExit2D(Collider2D* other) {
    if (Wall::IsWall(other) && moveTagert) moveTagert.Reset();
}

}  // namespace tl
