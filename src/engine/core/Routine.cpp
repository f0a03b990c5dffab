#include "engine/core/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace tl {
namespace {

struct Entry {
    RoutineId id = 0;
    Routine::Handle root;
    std::coroutine_handle<> top;   // the innermost routine, suspended at a wait
    std::coroutine_handle<> next;  // handed over to while resuming: a routine awaited, or the awaiting one
    Ref<Object> owner;
    // Tells a routine started without an owner from one whose owner has died; the Ref is empty in
    // both cases.
    bool hasOwner = false;
    detail::WaitAwaiter::Kind kind = detail::WaitAwaiter::Frame;
    double until = 0;
    uint64_t frame = 0;  // next-frame waits resume only in a later frame
    std::function<bool()> pred;
    bool stopped = false;
};

struct Scheduler {
    std::vector<std::unique_ptr<Entry>> entries;
    Entry* current = nullptr;  // entry being resumed; waits register on it
    RoutineId nextId = 1;
};

Scheduler& S() {
    static Scheduler s;
    return s;
}

void Destroy(Entry& e) {
    if (e.root) e.root.destroy();
    e.root = {};
    e.stopped = true;
}

// Resumes the entry; returns true while it is still running.
bool Resume(Entry& e) {
    auto& s = S();
    Entry* outer = s.current;
    s.current = &e;
    // A trampoline: a routine that awaits another (or ends while one awaits it) suspends and names
    // the next one to run here, so the stack never grows with the depth of the hand-overs.
    e.next = e.top;
    while (auto h = std::exchange(e.next, {})) {
        h.resume();
        if (e.stopped) break;
    }
    s.current = outer;
    if (e.stopped) return false;
    if (e.root.done()) {
        Destroy(e);
        return false;
    }
    return true;
}

bool Due(const Entry& e) {
    using K = detail::WaitAwaiter::Kind;
    switch (e.kind) {
        case K::Scaled:
            return Time::time() >= e.until;
        case K::Realtime:
            return Time::unscaledTime() >= e.until;
        case K::Frame:
            // A wait made in frame 10 is due from frame 11 on, never again in frame 10.
            return Time::frameCount() > e.frame;
        case K::Until:
            return e.pred();
        case K::EndFrame:
            return false;
    }
    return false;
}

bool OwnerGone(const Entry& e) { return e.hasOwner && !e.owner; }

void Compact() {
    auto& v = S().entries;
    std::erase_if(v, [](const std::unique_ptr<Entry>& e) { return e->stopped; });
}

// Drops the routines whose owner is gone and resumes those `ready` picks.
template <class Ready>
void ResumePass(Ready ready) {
    auto& v = S().entries;
    // New routines started during this pass are already at their first wait; leave them for later.
    size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        // Entries live on the heap, so this pointer survives a Start that makes the vector grow.
        Entry* e = v[i].get();
        if (e->stopped) continue;
        // Checked before ready, so the predicate of a routine whose owner is gone is not called.
        if (OwnerGone(*e)) {
            Destroy(*e);
            continue;
        }
        if (ready(*e)) Resume(*e);
    }
    Compact();
}

}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

bool Routine::await_suspend(std::coroutine_handle<> awaiting) noexcept {
    if (Entry* e = S().current) {
        h_.promise().continuation = awaiting;
        e->next = h_;
        return true;
    }
    // Not under the scheduler: run it here; the awaiting routine goes on at once when it has ended.
    h_.promise().continuation = {};
    h_.resume();
    return !h_.done();
}

void Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    if (auto c = h.promise().continuation)
        if (Entry* e = S().current) e->next = c;
}

// The exception ends here: the routine goes on to its final suspend, and a routine awaiting it
// continues as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        LogError(std::string("routine failed: ") + e.what());
    } catch (...) {
        LogError("routine failed with an unknown exception");
    }
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    Entry* e = S().current;
    if (!e) {
        LogError("a routine waited outside the scheduler; start it with StartRoutine");
        return;
    }
    // h may belong to a routine nested several levels deep; the next Resume continues there, not
    // at the root.
    e->top = h;
    e->kind = kind;
    e->pred = std::move(pred);
    switch (kind) {
        case Scaled:
            // Wait(0.5) at time 2.0 gives 2.5, and the first pass at or after that time resumes
            // it.
            e->until = Time::time() + seconds;
            break;
        case Realtime:
            e->until = Time::unscaledTime() + seconds;
            break;
        case Frame:
            e->frame = Time::frameCount();
            break;
        default:
            break;
    }
}

RoutineId Routines::Start(Routine routine, Object* owner) {
    if (!routine.valid()) return 0;
    auto& s = S();
    auto e = std::make_unique<Entry>();
    // Ids start at 1, which leaves 0 free to mean that nothing is running.
    e->id = s.nextId++;
    e->root = routine.release();
    e->top = e->root;
    if (owner) {
        e->owner = Ref<Object>(owner);
        e->hasOwner = true;
    }
    Entry* raw = e.get();
    // Listed before the first resume, so the routine can already be found by id while it runs.
    s.entries.push_back(std::move(e));
    if (!Resume(*raw)) return 0;
    return raw->id;
}

void Routines::Stop(RoutineId id) {
    for (auto& e : S().entries)
        if (e->id == id && !e->stopped) {
            if (S().current == e.get()) {
                // Stopping itself from inside: finish after it suspends.
                e->hasOwner = true;
                // An empty owner with hasOwner set makes OwnerGone true, so the next pass destroys
                // the entry. Destroying a coroutine while it executes is undefined behaviour.
                e->owner.Reset();
            } else {
                Destroy(*e);
            }
        }
}

void Routines::StopAllOf(const Object* owner) {
    for (auto& e : S().entries)
        if (e->hasOwner && e->owner.object() == owner && !e->stopped) {
            if (S().current == e.get())
                e->owner.Reset();
            else
                Destroy(*e);
        }
}

bool Routines::IsRunning(RoutineId id) {
    for (auto& e : S().entries)
        if (e->id == id) return !e->stopped;
    return false;
}

size_t Routines::Count() {
    size_t n = 0;
    for (auto& e : S().entries) n += !e->stopped;
    return n;
}

// Gives 1e30 when no timed wait counts, and 0 for one already overdue. Scaled waits are converted
// to unscaled time: 1 second left at timeScale 0.5 gives 2. At timeScale 0 they are skipped, which
// also avoids dividing by zero.
double Routines::SecondsToNextTimedWake() {
    double best = 1e30;
    for (auto& e : S().entries) {
        if (e->stopped) continue;
        // Waiting for the next frame (or its end): the next frame is due at once. A routine that
        // runs over frames (tables loading one a frame) keeps the frame rate even when the picture
        // does not change.
        if (e->kind == detail::WaitAwaiter::Frame || e->kind == detail::WaitAwaiter::EndFrame) return 0;
        if (e->kind == detail::WaitAwaiter::Realtime)
            best = std::min(best, e->until - Time::unscaledTime());
        else if (e->kind == detail::WaitAwaiter::Scaled && Time::timeScale() > 0)
            best = std::min(best, (e->until - Time::time()) / Time::timeScale());
    }
    return std::max(0.0, best);
}

void Routines::ResumeFrameWaits() {
    ResumePass([](const Entry& e) { return e.kind != detail::WaitAwaiter::EndFrame && Due(e); });
}

void Routines::ResumeEndOfFrame() {
    // No frame check is needed: each entry is visited once a pass, so a routine that waits for the
    // end of frame again stays until the next call.
    ResumePass([](const Entry& e) { return e.kind == detail::WaitAwaiter::EndFrame; });
}

void Routines::Clear() {
    // Clearing the vector alone would leak the coroutine frames.
    for (auto& e : S().entries) Destroy(*e);
    S().entries.clear();
}

}  // namespace tl
