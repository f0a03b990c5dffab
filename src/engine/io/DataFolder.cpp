#include "engine/io/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tl {

static std::string& Override() {
    static std::string value;
    return value;
}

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
    return std::filesystem::is_directory(Path(), ec);
}

void DataFolder::SetOverride(const std::string& path) { Override() = path; }

}  // namespace tl
