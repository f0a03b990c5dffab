/*
 * Keeps the clocks in static members: Advance clamps the real step, scales it and adds both to
 * their totals.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace tl {
namespace {
const auto kProcessStart = std::chrono::steady_clock::now();
}  // namespace

long long Time::realtimeSinceStartupMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 kProcessStart)
        .count();
}

void Time::Advance(float unscaledSeconds) {
    unscaledDeltaTime_ = std::clamp(unscaledSeconds, 0.f, kMaxDeltaTime);
    // With timeScale 0.5, a stall of 1 s is clamped to 1/3 s and moves game time by about 0.167 s.
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
}

double Time::TakeWake() { return std::exchange(wakeIn_, 1e30); }

void Time::Reset() {
    wakeIn_ = 1e30;
    deltaTime_ = unscaledDeltaTime_ = 0;
    time_ = unscaledTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
    targetFrameRate_ = 60;
}

}  // namespace tl
