// libFuzzer target: the preferences file, read from the data folder as at start. Whatever was kept
// must survive a save and a second read unchanged.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Preferences.h"
#include "fuzz/FuzzSupport.h"

static std::string folder;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tl::fuzz::QuietLog();
    folder = tl::fuzz::PrivateDataFolder("prefs");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& prefs = tl::Preferences::Single();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(prefs.FilePath(), std::ios::binary).write(reinterpret_cast<const char*>(data), size);
    prefs.Reload();
    std::string once = prefs.DumpJson();
    (void)prefs.GetInt("music");
    (void)prefs.GetFloat("volume");
    (void)prefs.GetString("language");
    if (!prefs.Save()) return 0;
    prefs.Reload();
    if (prefs.DumpJson() != once) __builtin_trap();
    return 0;
}
