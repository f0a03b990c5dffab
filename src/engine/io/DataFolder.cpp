#include "engine/io/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// Copies the in-memory folders to IndexedDB (the IDBFS mounts the page made); tl_data_persisted gets
// 0 on success, 1 when the storage is full, 2 when it refused otherwise, with the browser's words.
EM_JS(void, tl_data_persist, (), {
    var report = function(err) {
        var code = 0, text = "";
        if (err) {
            var name = (err && err.name) || "";
            text = name ? name + ": " + (err.message || "") : String(err);
            code = (name + " " + text).toLowerCase().indexOf("quota") >= 0 ? 1 : 2;
        }
        var n = lengthBytesUTF8(text) + 1, p = _malloc(n);
        stringToUTF8(text, p, n);
        _tl_data_persisted(code, p);
        _free(p);
    };
    // Without IndexedDB in the build (the unit suites under node) there is nothing to copy to.
    if (typeof IDBFS == "undefined") return report(null);
    try {
        FS.syncfs(false, report);
    } catch (e) {
        report(e);
    }
});

// The page takes a Web Lock on the data folder before the program starts (DataFolderLock.js):
// 1 when another tab holds it.
EM_JS(int, tl_data_lock_taken, (), { return Module["tlDataLock"] == "taken" ? 1 : 0; });
#endif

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
    if (lockFd >= 0) return true;
    if (!Ensure()) {
        if (error) *error = Path() + ": the folder cannot be created";
        return false;
    }
#ifdef __EMSCRIPTEN__
    // flock is a no-op in the browser's file system; the tabs of one browser share the folder.
    if (tl_data_lock_taken()) {
        lockedByOther = true;
        if (error) *error = Path() + " is in use by another copy of the game";
        return false;
    }
#endif
    std::string path = FilePath("tidelorn.lock");
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = path + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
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

namespace {
struct Persistence {
    bool running = false;
    bool again = false;
    std::function<void(const DataFolder::PersistResult&)> listener;
};
Persistence& P() {
    static Persistence p;
    return p;
}
}  // namespace

void DataFolder::SetPersistListener(std::function<void(const PersistResult&)> listener) {
    P().listener = std::move(listener);
}

bool DataFolder::Persisting() { return P().running || P().again; }

void DataFolder::NoteWritten(const std::string& path) {
#ifdef __EMSCRIPTEN__
    std::string folder = Path() + "/";
    if (path.compare(0, folder.size(), folder) == 0) Persist();
#else
    (void)path;
#endif
}

void DataFolder::Persist() {
#ifdef __EMSCRIPTEN__
    auto& p = P();
    if (p.running) {
        p.again = true;
        return;
    }
    p.running = true;
    tl_data_persist();
#endif
}

}  // namespace tl

#ifdef __EMSCRIPTEN__
extern "C" EMSCRIPTEN_KEEPALIVE void tl_data_persisted(int code, const char* text) {
    using tl::DataFolder;
    auto& p = tl::P();
    p.running = false;
    DataFolder::PersistResult r;
    r.ok = code == 0;
    r.full = code == 1;
    r.error = text ? text : "";
    if (r.ok) {
        tl::LogDebug("存档已写入浏览器存储");
    } else {
        tl::LogError(std::string(r.full ? "浏览器存储空间已满" : "浏览器拒绝存储") + "，存档未能写入（" +
                     r.error + "），之前写入的存档保留");
        p.again = false;  // the retry comes from the player (the save dialog)
    }
    if (p.listener) p.listener(r);
    if (p.again) {
        p.again = false;
        DataFolder::Persist();
    }
}
#endif
