#include "engine/render/AmbientMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace tl {
TL_REGISTER_COMPONENT(AmbientMotion);

namespace {

// Position along one axis of the range: wrapped, or folded back and forth; `back` tells it runs
// backwards there. An axis without extent is left as it is.
float Fold(float p, float lo, float hi, bool bounce, bool& back) {
    float len = hi - lo;
    if (len <= 0) return p;
    if (!bounce) return lo + float(std::fmod(std::fmod(p - lo, len) + len, len));
    float m = float(std::fmod(std::fmod(p - lo, 2 * len) + 2 * len, 2 * len));
    back = m > len;
    return back ? lo + 2 * len - m : lo + m;
}

}  // namespace

void AmbientMotion::Start() {
    base_ = node()->localPosition();
    baseScale_ = node()->localScale();
    baseTilt_ = node()->localEulerAngles().z;
    // Steps fall on the game clock's multiples of a step (the first one may come early), so every
    // motion at one rate steps in the same frame and an idle window redraws once per step.
    elapsed_ = 0;
    double step = stepsPerSecond > 0 ? 1.0 / stepsPerSecond : 0;
    // (Update runs in this frame too and counts its time: the clock is a frame ahead of elapsed_.)
    nextStep_ =
        step > 0 ? (std::floor(Time::time() / step) + 1) * step - Time::time() + Time::deltaTime() : 0;
    Pose(0);
}

void AmbientMotion::Update() {
    if (stepsPerSecond <= 0 || holdStill) return;
    elapsed_ += Time::deltaTime();
    if (elapsed_ >= nextStep_) {
        double step = 1.0 / stepsPerSecond;
        // Whole steps only (counted from the first, aligned one), so the pose depends on time and not
        // on the frame rate.
        double shown = nextStep_ + std::floor((elapsed_ - nextStep_) / step) * step;
        Pose(shown);
        nextStep_ = shown + step;
    }
    if (Time::timeScale() > 0) Time::WakeIn((nextStep_ - elapsed_) / Time::timeScale());
}

void AmbientMotion::Pose(double t) {
    Node* n = node();
    float sway = period > 0 ? float(std::sin(2 * M_PI * (t / period + phase))) : 0;
    if (velocity != glm::vec2(0) || bob != glm::vec2(0)) {
        bool backX = false, backY = false;
        float x = Fold(base_.x + velocity.x * float(t), range.x, range.z, bounce, backX);
        float y = Fold(base_.y + velocity.y * float(t), range.y, range.w, bounce, backY);
        n->SetLocalPosition({x + bob.x * sway, y + bob.y * sway, base_.z});
        if (facing && bounce && velocity.x != 0) facing->flipX = (velocity.x < 0) != backX;
    }
    if (tilt != 0) {
        glm::vec3 e = n->localEulerAngles();
        n->SetLocalEulerAngles({e.x, e.y, baseTilt_ + tilt * sway});
    }
    if (breathe != 0) {
        glm::vec3 s = n->localScale();
        n->SetLocalScale({s.x, baseScale_.y * (1 + breathe * (0.5f + 0.5f * sway)), s.z});
    }
}

}  // namespace tl
