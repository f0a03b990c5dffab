#pragma once
// AssetsPacker: publishes asset files as hot-update packages ("tidelorn assets pack SRC OUT").
//
//     SRC/Image/hook/yugou_1.svg, SRC/csv/area0/fish.csv
//  -> OUT/Other/Image-<md5>.zip, OUT/Other/csv-<md5>.zip, OUT/Other/files.json
//
// Each top-level folder of SRC becomes one package of that name, holding its files under their paths
// relative to SRC (the paths the game asks the asset store for), so a package replaces the shipped file
// of the same path. A layout file SRC/pack-layout.json can group folders otherwise:
//     {"ui": ["prefab/ui", "Image/ui"], "tables": ["csv", "LocalizationOrvo/languageData.txt"]}
// A file goes to the first package with a path equal to it or to one of its folders; files no entry
// names keep the package of their top-level folder. Hidden files (a name starting with '.') are left out.
//
// Equal files give equal package bytes, so a package whose files did not change keeps its name and
// players do not download it again. Older packages in OUT stay: players still on the previous manifest
// can finish their download.
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tl {

class AssetsPacker {
public:
    static constexpr const char* kLayoutFile = "pack-layout.json";

    // Package name -> its files (paths relative to the source folder), from the sorted file list and
    // the layout text (empty: one package per top-level folder). Nothing and a reason in *error for a
    // file directly in the source folder that no layout entry names, a package name that cannot be a
    // file name, two package names that differ only in case, or a layout that does not parse.
    static std::optional<std::map<std::string, std::vector<std::string>>> Plan(
        const std::vector<std::string>& files, const std::string& layout, std::string* error);

    // The packages of a source folder, built in memory: name, the files it holds, its zip bytes.
    struct Package {
        std::string name;
        size_t files = 0;
        std::string bytes;
    };
    // Nothing and the reason in *error when the folder cannot be read or planned, or holds no files.
    static std::optional<std::vector<Package>> Build(const std::string& srcDir, std::string* error);
    // Writes built packages and their manifest into outDir/platform; one line per package on `out`.
    // Returns the exit code: 0 done, 1 failed (the reason on `err`).
    static int Write(const std::vector<Package>& packages, const std::string& outDir,
                     const std::string& platform, std::ostream& out, std::ostream& err);
    // Build, then Write.
    static int Pack(const std::string& srcDir, const std::string& outDir, const std::string& platform,
                    std::ostream& out, std::ostream& err);
    static bool SafePlatform(const std::string& platform);
};

}  // namespace tl
