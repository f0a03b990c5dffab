/*
 * Works out where the game's data lives, creates that folder and locks it against a second copy of
 * the game. Path reads its sources afresh on each call: the override, TL_DATA_DIR, XDG_DATA_HOME,
 * then HOME. The lock lasts as long as its descriptor stays open.
 */
#include "engine/io/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tl {

static std::string& Override() {
    static std::string value;
    return value;
}

// Keeps a lone "/" whole; "/a//" becomes "/a".
static std::string TrimSlash(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

std::string DataFolder::Path() {
    if (!Override().empty()) return TrimSlash(Override());
    if (const char* dir = std::getenv("TL_DATA_DIR"); dir && *dir) return TrimSlash(dir);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return TrimSlash(xdg) + "/tidelorn";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/tidelorn";
}

bool DataFolder::Ensure() {
    std::error_code ec;
    std::filesystem::create_directories(Path(), ec);
    // create_directories returns false for a folder that already exists, so the folder itself is
    // tested.
    return std::filesystem::is_directory(Path(), ec);
}

void DataFolder::SetOverride(const std::string& path) { Override() = path; }

namespace {
int lockFd = -1;
bool lockedByOther = false;
}  // namespace

bool DataFolder::Lock(std::string* error) {
    lockedByOther = false;
    // A second flock through a new descriptor would conflict with our own.
    if (lockFd >= 0) return true;
    if (!Ensure()) {
        if (error) *error = Path() + ": the folder cannot be created";
        return false;
    }
    std::string path = FilePath("tidelorn.lock");
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = path + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        int e = errno;
        ::close(fd);
        lockedByOther = e == EWOULDBLOCK;
        if (error)
            *error = lockedByOther ? Path() + " is in use by another copy of the game"
                                   : path + ": " + std::strerror(e);
        return false;
    }
    lockFd = fd;
    return true;
}

bool DataFolder::LockedByOther() { return lockedByOther; }

// Closing the descriptor releases the lock; the file stays on disk.
void DataFolder::Unlock() {
    if (lockFd < 0) return;
    ::close(lockFd);
    lockFd = -1;
}

}  // namespace tl
