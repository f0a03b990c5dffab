/*
 * Checks run before play that report problems on stderr: one tests the configured save key, the
 * other takes the data folder's lock and then tidies the folder.
 */
#include "app/StartChecks.h"

#include <cstdio>
#include <string>

#include "data/DataCenter.h"
#include "data/Encryption.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"

namespace tl::app {

bool CheckSaveKey() {
    if (Encryption::KeyWorks(DataCenter::Instance().enKey)) return true;
    std::fprintf(stderr,
                 "tidelorn: the save key (TL_SAVE_KEY) cannot encrypt saves; set another key or unset it "
                 "for the built-in one\n");
    return false;
}

// Returns 0 when the folder is ready, 3 when another running game holds it, and 1 for other lock
// failures.
int PrepareDataFolder() {
    std::string error;
    if (!DataFolder::Lock(&error)) {
        if (DataFolder::LockedByOther()) {
            std::fprintf(stderr, "tidelorn: the game is already running with the data folder %s\n",
                         DataFolder::Path().c_str());
            return 3;
        }
        std::fprintf(stderr, "tidelorn: cannot use the data folder (%s)\n", error.c_str());
        return 1;
    }
    // Runs only with the lock held, since another running game could still be writing its
    // temporary files.
    if (int n = Files::RemoveStaleTemporaries(DataFolder::Path()))
        LogInfo("removed " + std::to_string(n) + " temporary files left by interrupted saves");
    return 0;
}

}  // namespace tl::app
