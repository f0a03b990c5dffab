#pragma once
// Whole-file reads and writes. Writes are atomic: the bytes go to a temporary file in the same
// folder, are flushed to disk and then renamed over the target, so a crash never leaves half a file.
#include <optional>
#include <string>
#include <vector>

namespace tl {

class Files {
public:
    static bool Exists(const std::string& path);
    static bool IsFolder(const std::string& path);
    // Nothing when the file is missing or cannot be read.
    static std::optional<std::string> Read(const std::string& path, std::string* error = nullptr);
    // Creates the parent folders when missing. A path that is a symbolic link is written through:
    // the link stays and its target is replaced atomically (the temporary file sits beside the target).
    // On failure `code` gets the system's error number (ENOSPC, EACCES …) when one is known.
    static bool WriteAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr,
                            int* code = nullptr);
    // Removes temporary files that interrupted atomic writes of other processes left in `folder`
    // ("NAME.tmp-PID-N"); the caller makes sure no other process writes there. Returns how many.
    static int RemoveStaleTemporaries(const std::string& folder);
    // Adds `bytes` at the end of the file (creating it and its folders), in one write: for logs, where
    // a crash may cut the last line but never touches the lines before it.
    static bool Append(const std::string& path, const std::string& bytes, std::string* error = nullptr);
    // The file's size in bytes; nothing when it is missing.
    static std::optional<unsigned long long> Size(const std::string& path);
    // True when the file is gone afterwards (also when it never existed).
    static bool Remove(const std::string& path, std::string* error = nullptr);
    // Replaces `to` when it exists.
    static bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr);
    static bool CreateFolders(const std::string& path, std::string* error = nullptr);
    // The folder and everything below it; true when it is gone afterwards.
    static bool RemoveFolder(const std::string& path, std::string* error = nullptr);
    // Every regular file below `folder` (sub-folders included), as paths relative to it with '/' between
    // folders, sorted byte-wise so a listing is the same on every machine. Nothing when `folder` is not a
    // readable folder.
    static std::optional<std::vector<std::string>> ListFiles(const std::string& folder,
                                                             std::string* error = nullptr);
};

}  // namespace tl
