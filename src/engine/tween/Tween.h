#pragma once
// Tween: a handle to a running animation. A tween is a getter/setter pair on a target object, a duration
// and an ease; every animation of the game (moves, fades, counters, delayed calls, sequences) is one.
//
//     tween::LocalMove(panel, {0, 40, 0}, 0.3f).SetEase(Ease::OutBack).OnComplete([] { ... });
//     Sequence s = Sequence::Create();
//     s.Append(tween::Scale(icon, 1.2f, 0.1f)).Append(tween::Scale(icon, 1.f, 0.1f)).SetUnscaled();
//
// Tweens start on their own in the next Tweens phase of the frame (World::Phase::Tweens) and capture
// their start value when they begin (after the delay). The default ease is OutQuad. A tween whose
// target has been destroyed dies quietly: no further updates and no OnComplete. Handles are cheap
// copies; an empty or finished handle ignores every call.
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace tl {

enum class LoopType { Restart, Yoyo };

struct TweenState;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : s_(std::move(state)) {}

    // ---- options (before the tween starts)
    Tween& SetEase(Ease ease, float overshoot = kBackOvershoot);
    // Progress read from a curve over 0..1 instead of an ease.
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetDelay(float seconds);
    // loops: how many runs in all; -1 for ever. Yoyo runs every second one backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Real time instead of game time: keeps going while the time scale is 0 (pause screens).
    Tween& SetUnscaled(bool unscaled = true);
    // Shows the animation in steps, this many a second, instead of every frame: slow decorative motion
    // (a pulsing hint) then costs a redraw per step. The end is still reached exactly. 0: every frame.
    Tween& SetStepRate(float stepsPerSecond);
    // The object KillAll/IsTweening find the tween by, and whose death kills it quietly.
    Tween& SetTarget(const Object* target);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);

    // ---- control
    // Stops the tween; with complete, first jumps to the end and calls OnComplete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();
    // Neither finished nor killed.
    bool alive() const;
    bool playing() const;
    // One run, or all runs with loops (infinity for endless loops); the delay is not included.
    float Duration(bool withLoops = true) const;
    float Elapsed() const;
    explicit operator bool() const { return alive(); }
    TweenState* state() const { return s_.get(); }

    // ---- building blocks for adapters
    // begin runs once when the tween starts (capture the start value there); apply gets the eased
    // progress (0..1, beyond it for back and elastic eases).
    static Tween Make(const Object* target, float duration, std::function<void()> begin,
                      std::function<void(float)> apply);

    // ---- all tweens
    // Kills the running tweens whose target is `target`, or a component of the node `target`.
    static int KillAll(const Object* target, bool complete = false);
    static int CompleteAll(const Object* target) { return KillAll(target, true); }
    static bool IsTweening(const Object* target);
    // Every tween, without completing (tests, shutdown).
    static void KillEverything();
    static size_t ActiveCount();
    // Seconds (unscaled) until a tween next changes anything: 0 while one runs, the shortest delay
    // left while all wait out theirs (delayed calls), infinity when none; an idle host may sleep so long.
    static double SecondsToNextChange();
    // The same, leaving out the tweens that change every frame: when the next stepped or delayed one is
    // due even while others run (those may change nothing on screen, and the host polls them slower).
    static double SecondsToNextStep();
    // Advances every tween by the frame's game and real time; the Tweens phase calls this.
    static void UpdateAll(float deltaTime, float unscaledDeltaTime);

protected:
    std::shared_ptr<TweenState> s_;
};

// A timeline of tweens. A nested tween is driven by its sequence (it does not run alone) and its
// delay counts inside its slot. The sequence takes the target of the first tween added with one
// unless SetTarget names another.
class Sequence : public Tween {
public:
    static Sequence Create();
    // After everything added so far.
    Sequence& Append(Tween t);
    // At the same time as the tween added last.
    Sequence& Join(Tween t);
    Sequence& Insert(float atSeconds, Tween t);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

private:
    using Tween::Tween;
};

}  // namespace tl
