#pragma once
// Shared set-up of the fuzz targets: a private data folder under the temporary folder, the game's
// resource store, and log output kept to errors so a run's speed is the code's, not the terminal's.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"

namespace tl::fuzz {

inline std::filesystem::path& Made() {
    static std::filesystem::path made;
    return made;
}

inline void RemovePrivateDataFolder() {
    std::error_code ignored;
    if (!Made().empty()) std::filesystem::remove_all(Made(), ignored);
}

inline std::string PrivateDataFolder(const char* target) {
    auto dir = std::filesystem::temp_directory_path() /
               ("tl-fuzz-" + std::string(target) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    DataFolder::SetOverride(dir.string());
    Made() = dir;
    std::atexit(RemovePrivateDataFolder);
    return dir.string();
}

inline void QuietLog() { SetLogLevel("off"); }

}  // namespace tl::fuzz
