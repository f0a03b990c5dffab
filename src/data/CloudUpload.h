#pragma once
// CloudUpload: sends each local save of a record to the save service when the cloud is on and a
// service address is known. Uploads are coalesced per record: at most one request in flight, and a
// save made meanwhile replaces the waiting text, so the latest text is the one that ends up stored.
#include <string>

namespace tl {

class CloudUpload {
public:
    // After GameData wrote `json` locally.
    static void Saved(const std::string& json, int area, bool isUnion);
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
