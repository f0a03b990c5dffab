#pragma once
// SaveAlert: tells the player when a save could not be written (a full disk, a folder the game may not
// write to). The old file stays intact, but what was played since is only in memory and goes at quit,
// so the log alone is not enough. One dialog at a time, with the reason and a retry that writes the
// records again; the next save that succeeds takes the dialog away.
#include <string>

namespace tl {

class SaveAlert {
public:
    // A write of the area record (or the shared one) failed with the system's error number `err`.
    static void Failed(bool isUnion, int err);
    // A write succeeded.
    static void Succeeded(bool isUnion);
    // The language key of the sentence for `err`.
    static std::string ReasonKey(int err);
    static bool Showing();
    // Forgets the state (tests).
    static void Reset();
};

}  // namespace tl
