#pragma once
// AmbientMotion: the small life of a still scene (drifting clouds, a bobbing boat, a breathing walker,
// fish and bubbles under the surface). From where the node started it moves by `velocity` (wrapping
// round `range`, or turning back at its edges with `bounce`), sways along `bob`, tilts by `tilt`
// degrees and breathes by a fraction of its y scale, one sway every `period` seconds.
//
// Everything is evaluated at discrete steps, `stepsPerSecond` of them, and the component tells the
// host when its next step is due (Time::WakeIn): a screen where only ambient motion moves redraws at
// that rate and sleeps in between. Only the parts in use are written (a breathing walker keeps the
// position its own mover gives it). Game time: it stands still while the game is paused.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tl {

class SpriteRenderer;

class AmbientMotion : public Component {
    TL_COMPONENT_TYPE(AmbientMotion)
public:
    glm::vec2 velocity{0};  // world units per second
    // Where the starting point may travel: min x, min y, max x, max y; an axis of zero extent is free.
    glm::vec4 range{0};
    bool bounce = false;
    glm::vec2 bob{0};   // sway amplitude, world units
    float tilt = 0;     // sway amplitude, degrees about z
    float breathe = 0;  // sway of the y scale, a fraction of it (0.02: up to 2 % taller)
    float period = 2;   // seconds of one sway
    float phase = 0;    // 0..1 of a period at the start
    float stepsPerSecond = 10;
    // Mirrored (flipX) while moving left when bouncing: a fish faces where it swims.
    Ref<SpriteRenderer> facing;

    // Every ambient motion holds its starting pose, and the waves stand (the host's --still: a fixed
    // picture to measure).
    static inline bool holdStill = false;

    void Start() override;
    void Update() override;
    // The pose at `seconds` after the start (also what the steps show).
    void Pose(double seconds);
    void Reflect(Reflector& r) override {
        r("velocity", velocity);
        r("range", range);
        r("bounce", bounce);
        r("bob", bob);
        r("tilt", tilt);
        r("breathe", breathe);
        r("period", period);
        r("phase", phase);
        r("stepsPerSecond", stepsPerSecond);
        r("facing", facing);
    }

private:
    glm::vec3 base_{0};
    glm::vec3 baseScale_{1};
    float baseTilt_ = 0;
    double elapsed_ = 0;
    double nextStep_ = 0;
};

}  // namespace tl
