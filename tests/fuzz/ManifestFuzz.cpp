// libFuzzer target: the hot update's manifest "files.json" as a content server sends it. A manifest
// read once must write the same text after a second read (the game keeps the copy it wrote), and an
// entry the name check lets through must name a file inside the package folder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "hotfix/AppConst.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    auto map = tl::AppConst::ParseFileMap(text);
    if (!map) return 0;
    std::string once = tl::AppConst::WriteFileMap(*map);
    auto again = tl::AppConst::ParseFileMap(once);
    if (!again || tl::AppConst::WriteFileMap(*again) != once) __builtin_trap();
    bool extSafe = map->extension.empty() || tl::AppConst::SafeNamePart(map->extension);
    for (const auto& f : map->fileList) {
        if (!extSafe || !tl::AppConst::SafeNamePart(f.name) || !tl::AppConst::SafeNamePart(f.md5)) continue;
        std::string file = tl::AppConst::PackageFileName(f, map->extension);
        if (file.find_first_of("/\\") != std::string::npos || file.find("..") != std::string::npos ||
            file == ".")
            __builtin_trap();
    }
    return 0;
}
