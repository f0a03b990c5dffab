/*
 * Measures how fast the pointer moves, tints the knife picture by that speed and sweeps the
 * blade's collider along the pointer's path. Update feeds the real input to Track, which holds a
 * peak speed that Shade turns into a colour. The host calls Follow and then SetCutting: the first
 * rebuilds the collider through SetBlade, the second switches it on or off.
 */
#include "scrape/KnifeMove.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/SoundManager.h"
#include "scrape/ScrapeView.h"

namespace tl {

TL_REGISTER_COMPONENT(KnifeMove);

void KnifeMove::Reflect(Reflector& r) {
    r("trans", trans);
    r("blade", blade);
    r("bladeSize", bladeSize);
    r("bladeOffset", bladeOffset);
    r("picture", picture);
    r("tooFastColor", tooFastColor);
    r("warnColor", warnColor);
    r("warnFrom", warnFrom);
    r("liftedAlpha", liftedAlpha);
    r("timeToReset", timeToReset);
    r("soundCooldown1", soundCooldown1);
}

void KnifeMove::Awake() {
    if (!trans) trans = node();
    if (!blade) blade = node()->GetComponent<PolygonCollider2D>();
    if (blade) blade->node()->tag = kTag;
}

void KnifeMove::Start() {
    lastMousePosition = Input::mousePosition();
    oldpos = trans->position();
    trans->SetLocalPosition({-6, -1, 0});
    SetBlade({0, 0});
}

void KnifeMove::Update() {
    if (!isMoving) return;
    Track(Input::mousePosition(), Time::deltaTime(), Input::GetMouseButtonDown(0));
}

void KnifeMove::Track(const glm::vec3& pointer, float dt, bool pressed) {
    deltaTime = dt;
    // A press moves the reference point first, so the distance from the last position to a new
    // touch does not count as speed.
    if (pressed) lastMousePosition = pointer;
    mouseDelta = pointer - lastMousePosition;
    float speed = dt > 0 ? glm::length(mouseDelta) / dt : 0.f;
    // The peak holds until timeToReset seconds pass without a higher speed, then falls to the
    // current one. With 0.2 s, a flick at 3000 followed by movement at 500 still reads 3000 until
    // the timer runs out.
    if (speed > maxSpeed) {
        maxSpeed = speed;
        dropTimer = timeToReset;
    } else {
        dropTimer -= dt;
        if (dropTimer <= 0) {
            maxSpeed = speed;
            dropTimer = timeToReset;
        }
    }
    mouseSpeed = maxSpeed;
    lastMousePosition = pointer;
    if (picture) picture->color = Shade();
    glm::vec3 here = trans ? trans->position() : glm::vec3(0);
    glm::vec3 d = here - oldpos;
    if (mouseSpeed > ScrapeView::MaxSpeed && Time::time() >= lastMovementSoundTime + soundCooldown1 &&
        glm::dot(d, d) >= 1e-10f) {
        lastMovementSoundTime = Time::time();
        // oldpos moves only when the sound plays, so the distance test measures from the place of
        // the last sound.
        oldpos = here;
        SoundManager::Play("knife_1");
    }
}

Color KnifeMove::Shade() const {
    if (!cutting) return Color{1, 1, 1, liftedAlpha};
    if (TooFast()) return tooFastColor;
    float limit = static_cast<float>(config.speed);
    if (limit <= 0 || warnFrom >= 1) return Color::White();
    // With a limit of 1000 and warnFrom 0.7, a speed of 850 gives (0.85 - 0.7) / 0.3 = 0.5, half
    // way from white to warnColor.
    float t = std::clamp((mouseSpeed / limit - warnFrom) / (1 - warnFrom), 0.f, 1.f);
    Color w = Color::White();
    return Color{w.r + (warnColor.r - w.r) * t, w.g + (warnColor.g - w.g) * t, w.b + (warnColor.b - w.b) * t,
                 1};
}

void KnifeMove::SetCutting(bool on) {
    if (on == cutting) return;
    cutting = on;
    // Lifting the blade ends its contacts, so the tiles under it lose their grey; lowering it
    // touches what lies under it at once.
    if (blade) blade->SetEnabled(on);
    if (picture) picture->color = Shade();
}

void KnifeMove::Follow(const glm::vec3& world) {
    glm::vec3 to{world.x, world.y, 0};
    glm::vec3 from = placed_ ? lastWorld_ : to;
    // A new press starts a new stroke where the finger landed.
    if (Input::GetMouseButtonDown(0)) from = to;
    trans->SetPosition(to);
    placed_ = true;
    lastWorld_ = to;
    // The knife has already moved, so the stroke's start in local space is the offset back along
    // the stroke. Converted before SetPosition, it would be relative to the old place.
    glm::vec3 local = trans->InverseTransformPoint(from);
    SetBlade({local.x, local.y});
}

void KnifeMove::SetBlade(glm::vec2 from) {
    if (!blade) return;
    glm::vec2 h = bladeSize * 0.5f;
    glm::vec2 c = bladeOffset;
    auto& p = blade->points;
    p.clear();
    for (glm::vec2 base : {c, c + from})
        for (glm::vec2 corner :
             {glm::vec2{-h.x, -h.y}, glm::vec2{h.x, -h.y}, glm::vec2{h.x, h.y}, glm::vec2{-h.x, h.y}})
            p.push_back(base + corner);
    // Without a move the second box repeats the first: keep one box.
    if (glm::dot(from, from) < 1e-12f) p.resize(4);
}

void KnifeMove::Destroy() { tl::Destroy(node()); }

}  // namespace tl
