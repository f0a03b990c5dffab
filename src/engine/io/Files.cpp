/*
 * Static file helpers over POSIX calls and std::filesystem that report failure through their
 * return value and an optional error text. WriteAtomic resolves links with WriteTarget, fills a
 * temporary file through WriteAll and renames it into place, while Append uses WriteAll on the
 * file itself. RemoveStaleTemporaries parses the temporary names that WriteAtomic builds, so both
 * must change together. DataFolder::NoteWritten hears of a write, rename or removal only after it
 * succeeded.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <system_error>

#include "engine/io/DataFolder.h"

namespace fs = std::filesystem;

namespace tl {

static void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool Files::IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::optional<std::string> Files::Read(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetError(error, path + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        SetError(error, path + ": read failed");
        return std::nullopt;
    }
    // An empty file gives an empty string here, not nullopt, so callers can tell it from a missing
    // one.
    return ss.str();
}

// write may take fewer bytes than asked: with 10 bytes and a first result of 4, the next call
// starts at offset 4 with 6 left. On false, errno still holds the cause for the caller.
static bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The file a write to `path` must replace: the final target when `path` is a symbolic link (also a
// dangling one), else `path` itself.
static fs::path WriteTarget(const std::string& path) {
    fs::path target(path);
    std::error_code ec;
    // The hop limit ends a cycle such as a -> b -> a, which would otherwise loop forever.
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(target, ec)); ++hops) {
        fs::path next = fs::read_symlink(target, ec);
        if (ec) break;
        // A relative link counts from the folder that holds it: /data/a pointing to real/b becomes
        // /data/real/b.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target.lexically_normal();
}

static constexpr std::string_view kTempMark = ".tmp-";

bool Files::Append(const std::string& path, const std::string& bytes, std::string* error) {
    std::error_code ec;
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, path + ": " + std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    // Must come before close, which may overwrite errno.
    if (!ok) SetError(error, path + ": " + std::strerror(errno));
    ::close(fd);
    if (ok) DataFolder::NoteWritten(path);
    return ok;
}

std::optional<unsigned long long> Files::Size(const std::string& path) {
    std::error_code ec;
    auto n = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    return static_cast<unsigned long long>(n);
}

bool Files::WriteAtomic(const std::string& path, const std::string& bytes, std::string* error, int* code) {
    auto fail = [&](int err) {
        SetError(error, path + ": " + std::strerror(err));
        if (code) *code = err;
        return false;
    };
    fs::path target = WriteTarget(path);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // Atomic, so two threads writing the same target at once get different temporary names, such
    // as a.tmp-812-0 and a.tmp-812-1.
    static std::atomic<unsigned> counter{0};
    std::string tmp = target.string() + std::string(kTempMark) + std::to_string(::getpid()) + "-" +
                      std::to_string(counter++);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(errno);
    // The data must be on disk before the rename, or a power loss could leave the target's name on
    // an incomplete file.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved at once because close and unlink may change errno.
    int err = ok ? 0 : errno;
    // close can still report a failed write; an error from before it is kept, as that one came
    // first.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return fail(err);
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return fail(err);
    }
    // The rename itself only survives a power loss once the folder entry is on disk.
    std::string dir = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    DataFolder::NoteWritten(path);
    return true;
}

int Files::RemoveStaleTemporaries(const std::string& folder) {
    // The closing dash keeps process 12 from taking a file of process 123 for its own.
    const std::string mine = std::string(kTempMark) + std::to_string(::getpid()) + "-";
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        size_t at = name.rfind(kTempMark);
        // A name that begins with the mark has no NAME part and is kept, as are this process's own
        // files, which another thread may still be writing.
        if (at == std::string::npos || at == 0 || name.compare(at, mine.size(), mine) == 0) continue;
        // NAME.tmp-PID-N with decimal PID and N
        std::string_view rest = std::string_view(name).substr(at + kTempMark.size());
        // "a.tmp-812-3" leaves "812-3", split into "812" and "3". "a.tmp-812-3-4" is kept, because
        // "3-4" is not all digits.
        size_t dash = rest.find('-');
        auto digits = [](std::string_view t) {
            return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
        };
        if (dash == std::string_view::npos || !digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)))
            continue;
        // symlink_status does not follow links, so a link that merely has a matching name is kept.
        if (!fs::is_regular_file(it->symlink_status(ec))) continue;
        if (fs::remove(it->path(), ec)) ++removed;
    }
    return removed;
}

bool Files::Remove(const std::string& path, std::string* error) {
    std::error_code ec;
    fs::remove(path, ec);
    // A missing path leaves ec clear, so it counts as success.
    if (ec) {
        SetError(error, path + ": " + ec.message());
        return false;
    }
    DataFolder::NoteWritten(path);
    return true;
}

bool Files::Rename(const std::string& from, const std::string& to, std::string* error) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        SetError(error, from + " -> " + to + ": " + ec.message());
        return false;
    }
    DataFolder::NoteWritten(to);
    return true;
}

bool Files::CreateFolders(const std::string& path, std::string* error) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) {
        SetError(error, path + ": " + ec.message());
        return false;
    }
    return true;
}

bool Files::RemoveFolder(const std::string& path, std::string* error) {
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) {
        SetError(error, path + ": " + ec.message());
        return false;
    }
    DataFolder::NoteWritten(path);
    return true;
}

std::optional<std::vector<std::string>> Files::ListFiles(const std::string& folder, std::string* error) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        SetError(error, folder + ": not a folder");
        return std::nullopt;
    }
    std::vector<std::string> out;
    fs::recursive_directory_iterator it(folder, ec), end;
    // Folders behind symbolic links are not entered, which is the iterator's default.
    for (; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) out.push_back(fs::relative(it->path(), folder, ec).generic_string());
    // An error that ends the walk drops the paths found so far instead of returning a partial
    // list.
    if (ec) {
        SetError(error, folder + ": " + ec.message());
        return std::nullopt;
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace tl
