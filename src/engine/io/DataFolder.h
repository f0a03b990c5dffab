#pragma once
// The persistent per-player data folder (saves, preferences).
// Chosen in this order: SetOverride (the --data-dir option), $TL_DATA_DIR, $XDG_DATA_HOME/tidelorn,
// $HOME/.local/share/tidelorn.
#include <functional>
#include <string>

namespace tl {

class DataFolder {
public:
    // The folder's path without a trailing separator. It is not created here.
    static std::string Path();
    // Creates the folder (and its parents) when missing; false when that fails.
    static bool Ensure();
    // An empty text drops the override.
    static void SetOverride(const std::string& path);
    // The path of a file inside the folder.
    static std::string FilePath(const std::string& fileName) { return Path() + "/" + fileName; }

    // Takes an exclusive lock on the folder (flock on "tidelorn.lock" inside it) for the rest of the
    // process, so two copies of the game never write the same saves. False, with the reason, when
    // another process holds it or the folder cannot be used.
    static bool Lock(std::string* error = nullptr);
    // Whether Lock failed because another process holds the lock (not for lack of a folder).
    static bool LockedByOther();
    // Drops the lock (tests; a process's lock also ends with it).
    static void Unlock();

    // Durability. Natively a file is durable once Files has written it. In a web page the folder is
    // kept in memory over the browser's IndexedDB, and Persist copies the changes there: a save is
    // durable once that copy has completed. One copy runs at a time; changes made meanwhile go with
    // the next. Files calls NoteWritten after each change it makes, which persists a change inside
    // the folder.
    static void Persist();
    static void NoteWritten(const std::string& path);
    // Whether changes wait for or are in a copy.
    static bool Persisting();
    // Told the end of each copy: ok, or the reason (the storage is full or refused) and whether it is
    // for want of space. A failed copy leaves the one before it in place.
    struct PersistResult {
        bool ok = true;
        bool full = false;
        std::string error;
    };
    static void SetPersistListener(std::function<void(const PersistResult&)> listener);
};

}  // namespace tl
