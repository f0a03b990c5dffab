/*
 * Moves a node smoothly after a target within side limits, eases the camera's size and adds a
 * fading shake. LateUpdate refreshes the limits first, then moves base_, and adds the shake last.
 * base_ never contains the shake, so offsets do not build up or pull the follow off course.
 */
#include "fishing/CameraFollow.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "core/GameStatus.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace tl {

TL_REGISTER_COMPONENT(CameraFollow);

void CameraFollow::Reflect(Reflector& r) {
    r("target", target);
    r("targetCamera", targetCamera);
    r("speed", speed);
    r("zPoint", zPoint);
    r("left", left);
    r("right", right);
    r("sizeSpeed", sizeSpeed);
}

void CameraFollow::Awake() { trans = node(); }

void CameraFollow::Start() { Fit(); }

// The screen may change shape (window resize, full screen), so the bounds follow it.
void CameraFollow::Fit() {
    Camera* cam = targetCamera ? targetCamera.get() : Camera::main();
    if (!cam) return;
    float aspect = cam->aspect();
    // The limits are worked out again only when the aspect changes, so a new `left` or `right`
    // alone has no effect until then.
    if (aspect == fittedAspect_) return;
    fittedAspect_ = aspect;
    viewSize = ViewSizeFor(aspect);
    float a = BoundsWidening(aspect);
    _left = left - a;
    _right = right + a;
}

// Jumps to the target without easing. A running shake goes on at the next LateUpdate.
void CameraFollow::Snap() {
    if (!target || !trans) return;
    Fit();
    // The widening may be negative and make the limits cross: -2 and 2 with a = -3 become 1 and
    // -1. std::clamp needs them in order.
    x = std::clamp(target->position().x, std::min(_left, _right), std::max(_left, _right));
    y = target->position().y;
    base_ = {x, y, zPoint};
    hasBase_ = true;
    trans->SetPosition(base_);
}

void CameraFollow::Shake(float duration, float strength, int vibrato, float randomness) {
    // Also keeps shakeDuration_ above zero for the division in LateUpdate. A new shake replaces
    // the one still running.
    if (duration <= 0) return;
    shakeLeft_ = shakeDuration_ = duration;
    shakeStrength_ = strength;
    // A vibrato of 10 turns the shake every 0.1 seconds; zero or less gives a step as long as the
    // whole shake.
    shakeStep_ = vibrato > 0 ? 1.f / static_cast<float>(vibrato) : duration;
    shakeRandomness_ = randomness;
    shakeAngle_ = Random::Range(0.f, 360.f);
    shakeNext_ = shakeStep_;
}

void CameraFollow::LateUpdate() {
    Fit();
    // The size eases only with targetCamera set, although Fit can fall back to the main camera.
    if (GameStatus::Fishing() && targetCamera) {
        float k = std::clamp(Time::deltaTime() * sizeSpeed, 0.f, 1.f);
        targetCamera->orthographicSize += (viewSize - targetCamera->orthographicSize) * k;
    }
    if (!trans) return;
    // Without an earlier Snap, following starts from where the node stands.
    if (!hasBase_) {
        base_ = trans->position();
        hasBase_ = true;
    }
    if (target) {
        x = std::clamp(target->position().x, std::min(_left, _right), std::max(_left, _right));
        y = target->position().y;
        glm::vec3 to{x, y, zPoint};
        // At speed 5 and a 0.02 second frame, k is 0.1, a tenth of the gap. The cap at 1 keeps a
        // long frame from overshooting.
        float k = std::clamp(Time::deltaTime() * speed, 0.f, 1.f);
        base_ += (to - base_) * k;
    }
    glm::vec3 offset{0};
    if (shakeLeft_ > 0) {
        shakeLeft_ -= Time::deltaTime();
        shakeNext_ -= Time::deltaTime();
        if (shakeNext_ <= 0) {
            // Roughly the opposite way each time, turned by up to `randomness` degrees.
            shakeAngle_ += 180 + Random::Range(-shakeRandomness_, shakeRandomness_);
            // Added rather than reset, so the time overrun carries into the next step.
            shakeNext_ += shakeStep_;
        }
        // Strength falls evenly: 0.25 of 0.5 seconds left gives half. The floor at zero makes the
        // last shaken frame land exactly on base_.
        float fade = std::max(shakeLeft_, 0.f) / shakeDuration_;
        float a = glm::radians(shakeAngle_);
        offset = glm::vec3(std::cos(a), std::sin(a), 0) * shakeStrength_ * fade;
    }
    trans->SetPosition(base_ + offset);
}

}  // namespace tl
