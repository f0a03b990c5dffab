#pragma once
// CloudUpload: sends each local save of a record to the save service when the cloud is on and a
// service address is known. Uploads are coalesced per record: at most one request in flight, and a
// save made meanwhile replaces the waiting text, so the latest text is the one that ends up stored.
#include <string>

namespace tl {

// A record saved locally and not yet confirmed by the service is marked "pending" by a small file
// beside its save ("gamedata_<id>.dt.pending"), so a quit with the upload unfinished (no network, the
// service failing) is remembered: the next start then uploads the local copy instead of letting the
// older cloud copy replace it.
class CloudUpload {
public:
    // Before GameData writes the record locally: marks it pending when the cloud is on.
    static void Saving(int area, bool isUnion);
    // After GameData wrote `json` locally.
    static void Saved(const std::string& json, int area, bool isUnion);
    // Whether the local save of the record holds changes the service has not confirmed.
    static bool Pending(int area, bool isUnion);
    static std::string PendingFile(int area, bool isUnion);
    // Whether some record waits for or is in an upload.
    static bool Busy();
    // At quit: sends what is not uploaded yet and runs frames until the uploads end, for at most
    // `realSeconds` of wall time.
    static void FlushOnQuit(double realSeconds = 5);
    // When the game is left without a quit that can wait (a web page hidden or closed): sends every
    // record not confirmed yet at once, with keepalive, so the upload completes after the page is
    // gone. An upload in flight is sent again: its request may die with the page. Returns the count.
    static int FlushOnLeave();
    // Forgets every record (tests).
    static void Reset();
};

}  // namespace tl
