#pragma once
// SIGTERM and SIGINT for runs without a window, where no event loop turns them into a quit: after
// Catch(), either signal only sets a flag that the run's loops read between frames, so the run ends
// through its normal shutdown (preferences committed). A window run leaves them to SDL instead.
namespace tl {

class StopSignal {
public:
    static void Catch();
    // The signal that asked to stop, or 0.
    static int Received();
    static bool Requested() { return Received() != 0; }
    // Forgets a received signal (tests).
    static void Clear();
};

}  // namespace tl
