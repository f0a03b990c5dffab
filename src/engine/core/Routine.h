#pragma once
// Routines: C++20 coroutines that span frames, owned by a component.
//
//     Routine Blink() { for (;;) { sprite->SetEnabled(!sprite->enabled()); co_await Wait(0.5f); } }
//     StartRoutine(Blink());
//
// Awaitables: Wait (game time, stops while timeScale is 0), WaitRealtime (unscaled), NextFrame, EndOfFrame,
// WaitUntil(pred), another Routine (runs it to its end), or an AsyncOperation (scene load, web request).
// Pitfall: a routine made from a lambda must not capture by reference anything that dies before it ends;
// capture Refs, not raw pointers.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Coroutine.h"

namespace tl {

using RoutineId = uint64_t;

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

    bool valid() const { return static_cast<bool>(h_); }
    bool done() const { return !h_ || h_.done(); }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a routine runs it inside the awaiting one until it ends. The scheduler passes control
    // between the two (no handle returned from await_suspend: that needs tail calls, which WebAssembly
    // in older web views lacks).
    bool await_ready() const noexcept { return done(); }
    bool await_suspend(std::coroutine_handle<> awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    Handle h_;
};

// Something that finishes later (scene loads, web requests). Awaitable through co_await on the shared_ptr.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    bool isDone = false;
    float progress = 0;
};

namespace detail {
struct WaitAwaiter {
    enum Kind { Scaled, Realtime, Frame, EndFrame, Until } kind;
    double seconds = 0;
    std::function<bool()> pred;
    bool await_ready() const noexcept { return kind == Until && pred(); }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter Wait(double seconds) { return {detail::WaitAwaiter::Scaled, seconds}; }
inline detail::WaitAwaiter WaitRealtime(double seconds) { return {detail::WaitAwaiter::Realtime, seconds}; }
inline detail::WaitAwaiter NextFrame() { return {detail::WaitAwaiter::Frame}; }
inline detail::WaitAwaiter EndOfFrame() { return {detail::WaitAwaiter::EndFrame}; }
inline detail::WaitAwaiter WaitUntil(std::function<bool()> pred) {
    return {detail::WaitAwaiter::Until, 0, std::move(pred)};
}
template <class Op>
detail::WaitAwaiter operator co_await(
    const std::shared_ptr<Op>& op) requires std::is_base_of_v<AsyncOperation, Op> {
    return WaitUntil([op] { return op->isDone; });
}

class Object;

// The scheduler behind StartRoutine; the engine drives it from the frame loop.
class Routines {
public:
    // Runs the routine until its first wait. Returns 0 when it ended at once.
    static RoutineId Start(Routine routine, Object* owner);
    static void Stop(RoutineId id);
    static void StopAllOf(const Object* owner);
    static bool IsRunning(RoutineId id);
    static size_t Count();
    // Unscaled seconds until the earliest wait ends (infinity when none): how long an idle host may
    // sleep. A wait for the next frame or the end of a frame ends at once (0); predicate waits are not
    // counted and are looked at whenever a frame runs.
    static double SecondsToNextTimedWake();
    // Frame phases.
    static void ResumeFrameWaits();  // after Update: scaled, realtime, next-frame and until waits
    static void ResumeEndOfFrame();
    static void Clear();
};

}  // namespace tl
