#pragma once
// Frame time. Game code reads it; only the frame loop (World::Step) advances it.

namespace tl {

class Time {
public:
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static double time() { return time_; }  // game time; stands still while timeScale is 0
    static double unscaledTime() { return unscaledTime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static unsigned long long frameCount() { return frameCount_; }
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // Longest game step of one frame, so a stall (a breakpoint, a slow load) does not teleport things.
    static constexpr float kMaxDeltaTime = 1.f / 3.f;

    // A picture that changes later with nothing else running (a step of ambient motion) says when, in
    // unscaled seconds from now; a host with nothing to draw sleeps at most until the earliest such
    // moment of the frame. TakeWake returns it (infinity when nobody asked) and clears it.
    static void WakeIn(double unscaledSeconds) {
        if (unscaledSeconds < wakeIn_) wakeIn_ = unscaledSeconds < 0 ? 0 : unscaledSeconds;
    }
    static double TakeWake();

    // Wall-clock milliseconds since the process started (its static initialisation), for start-up
    // measures; not game time.
    static long long realtimeSinceStartupMs();

    static void Advance(float unscaledSeconds);
    static void Reset();

private:
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline float timeScale_ = 1;
    static inline unsigned long long frameCount_ = 0;
    static inline int targetFrameRate_ = 60;
    static inline double wakeIn_ = 1e30;
};

}  // namespace tl
