/*
 * Throws a flake up and to the right with random speed and spin, lets it fall and fade, and
 * switches its node off when life runs out.
 */
#include "scrape/ScaleFlake.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace tl {

TL_REGISTER_COMPONENT(ScaleFlake);

void ScaleFlake::Reflect(Reflector& r) {
    r("life", life);
    r("gravity", gravity);
    r("sprite", sprite);
}

void ScaleFlake::Awake() {
    if (!sprite) sprite = node()->GetComponent<SpriteRenderer>();
}

void ScaleFlake::OnEnable() {
    // Every switch-on restarts age, motion and alpha, because a reused flake still holds the
    // expired age and zero alpha of its last flight.
    age_ = 0;
    velocity_ = {Random::Range(1.5f, 4.f), Random::Range(1.f, 4.f)};
    spin_ = Random::Range(-720.f, 720.f);
    if (sprite) sprite->color.a = 1;
}

void ScaleFlake::Update() {
    float dt = Time::deltaTime();
    age_ += dt;
    velocity_.y -= gravity * dt;
    node()->Translate({velocity_.x * dt, velocity_.y * dt, 0});
    glm::vec3 e = node()->localEulerAngles();
    node()->SetLocalEulerAngles({0, 0, e.z + spin_ * dt});
    if (sprite) sprite->color.a = std::max(0.f, 1 - age_ / life);
    if (age_ >= life) node()->SetActive(false);
}

}  // namespace tl
