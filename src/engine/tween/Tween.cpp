/*
 * Advances tweens and sequences, whose handles share a TweenState that the manager's lists also
 * own. UpdateAll passes frame time to Step, which works off the delay, runs Begin once, adds to
 * elapsed and hands a position to Goto. Goto folds that position into one run, then either applies
 * eased progress or, for a sequence, sweeps its children through SeqSweep and ChildTo. An adopted
 * child is driven by its sequence alone; UpdateAll skips it. Delay, loops and sequence children
 * must be set before the first step, as later calls are ignored. Nothing here locks, so all calls
 * belong on one thread.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace tl {

struct TweenState {
    // Handles rather than pointers, so a destroyed target is noticed by Resolve. Liveness looks at
    // target only; targetNode serves lookups by node.
    ObjectHandle target, targetNode;
    bool hasTarget = false;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    float overshoot = kBackOvershoot;
    std::shared_ptr<AnimationCurve> curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    float stepRate = 0;
    std::function<void()> begin, onStart, onUpdate, onComplete;
    std::function<void(float)> apply;

    struct Child {
        double start = 0;
        std::shared_ptr<TweenState> tween;  // empty for a callback
        std::function<void()> callback;
        bool fired = false;
    };
    bool isSequence = false;
    std::vector<Child> children;
    double lastStart = 0;  // slot of the child added last (Join)
    // Position of the last sweep within the current run; comparing the new position with it tells
    // SeqSweep its direction. seqLoop is -1 until the first Goto.
    double seqLocal = 0;
    int seqLoop = -1;

    double elapsed = 0;
    double delayLeft = 0;
    bool started = false, finished = false, killed = false, paused = false, inSequence = false;

    // Length of all runs without the delay: duration 2 with 3 loops gives 6. Endless tweens give
    // infinity, so Step's p >= total never holds for them.
    double Total() const {
        if (loops < 0) return std::numeric_limits<double>::infinity();
        return double(duration) * std::max(loops, 1);
    }
    bool TargetAlive() const { return !hasTarget || Object::Resolve(target) != nullptr; }
    bool Dead() const { return killed || finished; }
};

namespace {

struct Manager {
    // Tweens made during UpdateAll wait in pending, so active does not grow while it is being
    // walked.
    std::vector<std::shared_ptr<TweenState>> active, pending;
    bool updating = false;
    bool registered = false;
};

Manager& M() {
    static Manager m;
    return m;
}

void Register(const std::shared_ptr<TweenState>& s) {
    auto& m = M();
    if (!m.registered) {
        m.registered = true;
        // Delayed calls have no target node, so only a shutdown can end them.
        World::AddShutdownHook([] { Tween::KillEverything(); });
    }
    (m.updating ? m.pending : m.active).push_back(s);
}

void Begin(TweenState& s) {
    // Set before the callbacks, so a SetDelay or SetLoops call made inside them is already
    // ignored.
    s.started = true;
    if (s.begin) s.begin();
    if (s.onStart) s.onStart();
}

void SeqSweep(TweenState& s, double to);

// Puts the tween at `pos` seconds into its runs (0..Total).
void Goto(TweenState& s, double pos) {
    double d = s.duration;
    int loop = 0;
    double local = d;
    if (d > 0) {
        // With d = 2 and 3 loops, pos 5 gives run 2, local 1. The very end, pos 6, would give run
        // 3, local 0, so it is held at run 2, local 2; otherwise the tween would finish on its
        // start value.
        loop = static_cast<int>(std::floor(pos / d));
        local = pos - loop * d;
        if (s.loops > 0 && loop >= s.loops) {
            loop = s.loops - 1;
            local = d;
        }
    } else if (s.loops > 0) {
        loop = s.loops - 1;
    }
    // Odd runs go backwards: with d = 2, pos 2.5 is run 1, local 0.5, turned into 1.5. An even
    // number of yoyo runs therefore ends where it began.
    if (s.loopType == LoopType::Yoyo && (loop & 1)) local = d - local;
    if (s.isSequence) {
        if (loop != s.seqLoop) {
            // A restart first rewinds the started children to their beginnings, so they play
            // forward again. Yoyo skips this because its next run sweeps back from where the
            // children stand.
            if (s.seqLoop >= 0 && s.loopType == LoopType::Restart) SeqSweep(s, 0);
            for (auto& c : s.children) c.fired = false;
            s.seqLoop = loop;
        }
        SeqSweep(s, local);
        return;
    }
    // A zero-length tween has no fraction to compute and goes straight to its end value.
    float t = d > 0 ? static_cast<float>(local / d) : 1.f;
    float e = s.curve ? s.curve->Evaluate(t) : EaseValue(s.ease, t, s.overshoot);
    if (s.apply) s.apply(e);
}

// Drives a nested tween to `t` seconds into its slot (its delay first).
void ChildTo(TweenState& c, double t) {
    // A child whose own target is gone is passed over, while the rest of the sequence goes on.
    if (c.killed || !c.TargetAlive()) return;
    double p = t - c.delay;
    // Still within its delay: an unstarted child is left untouched, but one being rewound is held
    // at its first position.
    if (p < 0) {
        if (!c.started) return;
        p = 0;
    }
    if (!c.started) Begin(c);
    double total = c.Total();
    if (p > total) p = total;
    Goto(c, p);
    c.elapsed = p;
    if (c.onUpdate) c.onUpdate();
    if (p >= total) {
        if (!c.finished) {
            c.finished = true;
            if (c.onComplete) c.onComplete();
        }
    } else {
        // Rewinding below the end clears the flag, so onComplete runs again when the child next
        // reaches its end.
        c.finished = false;
    }
}

void SeqSweep(TweenState& s, double to) {
    double from = s.seqLocal;
    s.seqLocal = to;
    if (to >= from) {
        // Children already past their end are visited too and re-apply their final value, in the
        // order added; where two drive the same property, the later one in the list wins.
        for (size_t i = 0; i < s.children.size(); ++i) {
            auto& c = s.children[i];
            if (c.start > to) continue;
            if (c.tween) {
                ChildTo(*c.tween, to - c.start);
            } else if (!c.fired) {
                c.fired = true;
                if (c.callback) c.callback();
            }
        }
    } else {
        // Backwards in reverse order, so the earliest child is applied last and its start value
        // stands. Callbacks do not fire in this direction, and children that never started are
        // left alone.
        for (size_t i = s.children.size(); i-- > 0;) {
            auto& c = s.children[i];
            if (c.tween && c.tween->started) ChildTo(*c.tween, std::max(0.0, to - c.start));
        }
    }
}

void Finish(TweenState& s) {
    s.finished = true;
    if (s.onComplete) s.onComplete();
}

void Step(TweenState& s, double dt) {
    if (s.paused || s.Dead()) return;
    if (!s.TargetAlive()) {
        s.killed = true;
        return;
    }
    if (!s.started) {
        if (s.delayLeft > 0) {
            s.delayLeft -= dt;
            if (s.delayLeft > 0) return;
            // Time left over from the delay goes into the first run: 0.1 s of delay and a 0.25 s
            // frame start the tween 0.15 s in.
            dt = -s.delayLeft;
            s.delayLeft = 0;
        }
        Begin(s);
        // The callbacks in Begin may have killed this tween or destroyed its target, so both are
        // checked before anything is applied.
        if (s.Dead() || !s.TargetAlive()) return;
    }
    s.elapsed += dt;
    double total = s.Total();
    double p = std::min(s.elapsed, total);
    // Rounds down to the last whole step: at 4 steps a second, 0.6 s shows as 0.5 s. The end is
    // exempt, so the final value is exact even when the length is no multiple of a step.
    if (s.stepRate > 0 && p < total) p = std::floor(p * s.stepRate) / s.stepRate;
    Goto(s, p);
    if (s.onUpdate) s.onUpdate();
    // onUpdate may have killed the tween; then onComplete must not run.
    if (p >= total && !s.Dead()) Finish(s);
}

bool Matches(const TweenState& s, const Object* target) {
    if (!s.hasTarget || !target) return false;
    auto h = target->handle();
    return s.target == h || s.targetNode == h;
}

}  // namespace

// ---- options

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (s_) {
        s_->ease = ease;
        s_->overshoot = overshoot;
        // Goto prefers a curve over the named ease, so an earlier curve has to go for this one to
        // take effect.
        s_->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (s_) s_->curve = std::make_shared<AnimationCurve>(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (s_ && !s_->started) {
        s_->delay = std::max(0.f, seconds);
        s_->delayLeft = s_->delay;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (s_ && !s_->started) {
        s_->loops = loops < 0 ? -1 : std::max(loops, 1);
        // Sequences are exempt because their duration is still 0 here and grows as children are
        // added.
        if (s_->loops < 0 && s_->duration <= 0 && !s_->isSequence) s_->loops = 1;  // would spin in place
        s_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (s_) s_->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetStepRate(float stepsPerSecond) {
    if (s_) s_->stepRate = std::max(0.f, stepsPerSecond);
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (!s_) return *this;
    s_->hasTarget = target != nullptr;
    s_->target = target ? target->handle() : ObjectHandle{};
    s_->targetNode = {};
    // Remembers the component's node, so KillAll and IsTweening given the node also find tweens on
    // its components.
    if (auto* c = dynamic_cast<const Component*>(target); c && c->node())
        s_->targetNode = c->node()->handle();
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (s_) s_->onStart = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (s_) s_->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (s_) s_->onComplete = std::move(fn);
    return *this;
}

// ---- control

void Tween::Kill(bool complete) {
    if (!s_ || s_->Dead()) return;
    auto keep = s_;  // OnComplete may drop the last handle
    if (complete && keep->TargetAlive()) {
        if (!keep->started) Begin(*keep);
        // An endless tween's Total is infinite and no usable position, so the length of one run
        // stands in for it.
        double end = keep->loops < 0 ? keep->duration : keep->Total();
        keep->elapsed = end;
        Goto(*keep, end);
        if (keep->onUpdate) keep->onUpdate();
        if (!keep->Dead()) Finish(*keep);
    }
    // Only marks the state; the manager drops it at the end of an UpdateAll.
    keep->killed = true;
}

void Tween::Pause() {
    if (s_) s_->paused = true;
}

void Tween::Play() {
    if (s_) s_->paused = false;
}

bool Tween::alive() const { return s_ && !s_->Dead() && s_->TargetAlive(); }
bool Tween::playing() const { return alive() && !s_->paused; }

float Tween::Duration(bool withLoops) const {
    if (!s_) return 0;
    return withLoops ? static_cast<float>(s_->Total()) : s_->duration;
}

float Tween::Elapsed() const { return s_ ? static_cast<float>(s_->elapsed) : 0; }

Tween Tween::Make(const Object* target, float duration, std::function<void()> begin,
                  std::function<void(float)> apply) {
    auto s = std::make_shared<TweenState>();
    s->duration = std::max(0.f, duration);
    s->begin = std::move(begin);
    s->apply = std::move(apply);
    Tween t(s);
    t.SetTarget(target);
    // The manager's reference keeps the tween running when the caller discards the returned
    // handle.
    Register(s);
    return t;
}

// ---- all tweens

int Tween::KillAll(const Object* target, bool complete) {
    if (!target) return 0;
    auto& m = M();
    // Collected first, because Kill can run callbacks that create tweens and so grow the lists
    // being walked. Nested tweens are left out: a sequence is found by its own target only.
    std::vector<std::shared_ptr<TweenState>> hit;
    for (auto* list : {&m.active, &m.pending})
        for (auto& s : *list)
            if (!s->inSequence && !s->Dead() && Matches(*s, target)) hit.push_back(s);
    for (auto& s : hit) Tween(s).Kill(complete);
    return static_cast<int>(hit.size());
}

bool Tween::IsTweening(const Object* target) {
    auto& m = M();
    for (auto* list : {&m.active, &m.pending})
        for (auto& s : *list)
            if (!s->inSequence && !s->Dead() && s->TargetAlive() && Matches(*s, target)) return true;
    return false;
}

void Tween::KillEverything() {
    auto& m = M();
    for (auto* list : {&m.active, &m.pending})
        for (auto& s : *list) s->killed = true;
    // During an update the lists stay as they are, since UpdateAll is walking them; it drops the
    // marked tweens itself. No onComplete runs here.
    if (!m.updating) {
        m.active.clear();
        m.pending.clear();
    }
}

size_t Tween::ActiveCount() {
    auto& m = M();
    size_t n = 0;
    for (auto* list : {&m.active, &m.pending})
        for (auto& s : *list)
            if (!s->inSequence && !s->Dead()) ++n;
    return n;
}

namespace {
// Seconds until the next change of a running tween; those that change every frame count as 0 unless
// left out.
double NextChange(bool everyFrame) {
    auto& m = M();
    // Returned as is when nothing is due, so callers get a very large number rather than an error
    // value.
    double best = 1e30;
    for (auto* list : {&m.active, &m.pending})
        for (auto& s : *list) {
            if (s->inSequence || s->Dead() || s->paused) continue;
            // Waiting out its delay it changes nothing; once started it changes every frame, or at its
            // next step.
            float scale = s->unscaled ? 1.f : Time::timeScale();
            if (s->started && s->stepRate > 0) {
                // At 4 steps a second and 0.6 s elapsed the next step is at 0.75 s, so 0.15 s
                // away. Dividing by a time scale of 0.5 makes that 0.3 s of real time; at scale 0
                // the step never comes and is skipped.
                double next = (std::floor(s->elapsed * s->stepRate) + 1) / s->stepRate - s->elapsed;
                if (scale > 0) best = std::min(best, next / scale);
                continue;
            }
            if (s->started || s->delayLeft <= 0) {
                if (everyFrame) return 0;
                continue;
            }
            if (scale > 0) best = std::min(best, s->delayLeft / scale);
        }
    return best;
}
}  // namespace

double Tween::SecondsToNextChange() { return NextChange(true); }
double Tween::SecondsToNextStep() { return NextChange(false); }

void Tween::UpdateAll(float deltaTime, float unscaledDeltaTime) {
    auto& m = M();
    // A callback that calls UpdateAll must not step the tweens a second time within the same pass.
    if (m.updating) return;
    m.updating = true;
    for (size_t i = 0; i < m.active.size(); ++i) {
        std::shared_ptr<TweenState> s = m.active[i];
        if (s->inSequence) continue;
        Step(*s, s->unscaled ? unscaledDeltaTime : deltaTime);
    }
    m.updating = false;
    // Adopted children leave the list here too; from then on their sequence owns them. Tweens from
    // pending join afterwards and get their first step in the next update.
    std::erase_if(m.active, [](auto& s) { return s->inSequence || s->Dead(); });
    for (auto& s : m.pending) m.active.push_back(std::move(s));
    m.pending.clear();
}

// ---- sequences

Sequence Sequence::Create() {
    // Starts with zero length and no target. It is registered at once, so it must be filled before
    // the next update starts it.
    auto s = std::make_shared<TweenState>();
    s->isSequence = true;
    Register(s);
    return Sequence(s);
}

namespace {

void Adopt(TweenState& seq, Tween& t, double at) {
    TweenState* c = t.state();
    if (!c) return;
    if (c->inSequence || c->started) {
        LogWarning("a tween can join one sequence only, before it starts; ignored");
        return;
    }
    if (c->loops < 0) {
        LogWarning("an endless tween inside a sequence plays once");
        c->loops = 1;
    }
    c->inSequence = true;
    c->paused = false;
    std::shared_ptr<TweenState> sp;
    // The handle yields a bare pointer, so the owning one is looked up in the manager's lists; a
    // tween no longer there cannot be added.
    for (auto* list : {&M().active, &M().pending})
        for (auto& s : *list)
            if (s.get() == c) sp = s;
    if (!sp) return;
    seq.children.push_back({at, sp, nullptr, false});
    seq.lastStart = at;
    // The sequence stretches to cover the child: at 1 s with 0.5 s delay and two runs of 2 s, it
    // lasts at least 5.5 s.
    seq.duration = std::max(seq.duration, static_cast<float>(at + c->delay + c->Total()));
    // The first child with a target lends it to the sequence, which is then killed as a whole when
    // that object goes.
    if (!seq.hasTarget && c->hasTarget) {
        seq.hasTarget = true;
        seq.target = c->target;
        seq.targetNode = c->targetNode;
    }
}

}  // namespace

Sequence& Sequence::Append(Tween t) {
    if (s_ && !s_->started) Adopt(*s_, t, s_->duration);
    return *this;
}

Sequence& Sequence::Join(Tween t) {
    // lastStart moves only when a tween is added, so Join after an interval or callback still
    // lines up with the last tween's start.
    if (s_ && !s_->started) Adopt(*s_, t, s_->lastStart);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween t) {
    if (s_ && !s_->started) Adopt(*s_, t, std::max(0.f, atSeconds));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // No child is stored; the gap exists because the next Append starts at the longer duration.
    if (s_ && !s_->started) s_->duration += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    return InsertCallback(s_ ? s_->duration : 0, std::move(fn));
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (s_ && !s_->started) {
        s_->children.push_back({std::max(0.f, atSeconds), nullptr, std::move(fn), false});
        s_->duration = std::max(s_->duration, atSeconds);
    }
    return *this;
}

}  // namespace tl
