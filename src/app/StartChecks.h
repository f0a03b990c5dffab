#pragma once
// Checks a game run makes before its first frame; each prints its own message to stderr.
namespace tl::app {

// The save cipher key encrypts and decrypts; else progress could not be kept.
bool CheckSaveKey();
// Locks the data folder for this process and clears temporaries that interrupted writes left there.
// Exit code 0 when the run may go on, else the code to end with (3: another copy holds the folder).
int PrepareDataFolder();

}  // namespace tl::app
