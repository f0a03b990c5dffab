#pragma once
// The program's frame loop, driven the way the platform wants it.
//
//     MainLoop::Run([] { return StepOneFrame(); }, [] { WaitForNextFrame(); }, [] { ShutDown(); });
//
// Natively Run loops on this thread: `frame`, then `wait` (the host's pacing), until `frame` returns
// false; then `done`, and Run returns. In a web page the browser's animation frames call `frame` and
// pace it, so `wait` is not used; Run hands the thread back to the browser and never returns to its
// caller, so everything that follows the loop belongs in `done`.
// Pitfall: what the callbacks capture must outlive the caller's stack frame (capture by value).
#include <functional>

namespace tl {

class MainLoop {
public:
    using Frame = std::function<bool()>;
    static void Run(Frame frame, std::function<void()> wait, std::function<void()> done);
};

}  // namespace tl
