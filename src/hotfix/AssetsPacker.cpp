/*
 * Turns a source folder into zip packages and a manifest that names them. Plan assigns each file
 * to a package, Build reads and zips the files in memory, and Write stores the results under the
 * platform's folder. Pack runs Build and Write in that order, so an error in planning, reading or
 * zipping leaves the output folder untouched. Errors travel up as text through the error pointer
 * until Pack or Write prints them and returns 1.
 */
#include "hotfix/AssetsPacker.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/crypto/Hash.h"
#include "engine/io/Files.h"
#include "engine/pack/AssetPackage.h"
#include "hotfix/AppConst.h"

namespace tl {
namespace {

// True when any part of the path starts with a dot, as in ".git/x" or "ui/.cache/a".
bool Hidden(const std::string& path) {
    if (path.starts_with(".")) return true;
    return path.find("/.") != std::string::npos;
}

// "Image/ui" covers "Image/ui" itself and everything below "Image/ui/".
bool Covers(const std::string& prefix, const std::string& path) {
    if (path == prefix) return true;
    // The size test keeps the index below in range, and the '/' test keeps "Image/ui2/a.png" out
    // of "Image/ui".
    return path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
           path[prefix.size()] == '/';
}

using Layout = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Empty text gives an empty layout, which is a success; nullopt is kept for text that does not
// have the expected shape.
std::optional<Layout> ReadLayout(const std::string& text, std::string* error) {
    Layout layout;
    if (text.empty()) return layout;
    // The ordered type keeps the packages in the order of the text, which decides ties in Plan.
    // With exceptions off, bad JSON comes back as a discarded value.
    auto j = nlohmann::ordered_json::parse(text, nullptr, false);
    auto bad = [&](const std::string& why) {
        if (error) *error = std::string(AssetsPacker::kLayoutFile) + ": " + why;
        return std::nullopt;
    };
    if (j.is_discarded() || !j.is_object())
        return bad("expected an object of package names, each with a list of paths");
    for (auto& [name, paths] : j.items()) {
        if (!paths.is_array()) return bad("\"" + name + "\" should be a list of paths");
        std::vector<std::string> list;
        for (auto& p : paths) {
            if (!p.is_string() || p.get<std::string>().empty())
                return bad("\"" + name + "\" lists something that is not a path");
            // Trailing slashes are cut because Covers expects the prefix without one: "Image/ui/"
            // becomes "Image/ui".
            std::string path = p.get<std::string>();
            while (path.size() > 1 && path.back() == '/') path.pop_back();
            list.push_back(path);
        }
        layout.emplace_back(name, std::move(list));
    }
    return layout;
}

std::string BuildTime() {
    DateTime t = Clock::UtcNow();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", t.year, t.month, t.day, t.hour, t.minute,
                       t.second);
}

}  // namespace

// The layout is asked first, then the top folder. With "ui" listing "Image/ui", the file
// "Image/ui/a.png" goes to "ui" and "Image/b.png" goes to "Image".
std::optional<std::map<std::string, std::vector<std::string>>> AssetsPacker::Plan(
    const std::vector<std::string>& files, const std::string& layoutText, std::string* error) {
    auto layout = ReadLayout(layoutText, error);
    if (!layout) return std::nullopt;
    std::map<std::string, std::vector<std::string>> plan;
    for (const auto& file : files) {
        if (Hidden(file) || file == kLayoutFile) continue;
        std::string package;
        for (const auto& [name, prefixes] : *layout) {
            for (const auto& prefix : prefixes)
                if (Covers(prefix, file)) package = name;
            // The first package in layout order that covers the file wins, even if a later one
            // lists a longer, closer path.
            if (!package.empty()) break;
        }
        if (package.empty()) {
            auto slash = file.find('/');
            if (slash == std::string::npos) {
                if (error)
                    *error = file +
                             " lies directly in the source folder: move it into the folder it is "
                             "loaded from, or name it in " +
                             kLayoutFile;
                return std::nullopt;
            }
            package = file.substr(0, slash);
        }
        // A top folder with the same name as a layout package adds its files to that package.
        plan[package].push_back(file);
    }
    // The game registers packages by lower-case name and keeps the first: a second "UI" beside "ui"
    // would be dropped on the players' side without a word.
    std::map<std::string, std::string> lower;
    for (const auto& [name, list] : plan) {
        if (!AppConst::SafeNamePart(name)) {
            if (error)
                *error = "\"" + name +
                         "\" cannot be a package name (a file name without '/', '\\', ':' or \"..\")";
            return std::nullopt;
        }
        // When the lower-case name is taken, emplace keeps the earlier entry and returns it, so
        // the message can give both spellings.
        auto [it, fresh] = lower.emplace(AsciiLower(name), name);
        if (!fresh) {
            if (error) *error = "packages \"" + it->second + "\" and \"" + name + "\" differ only in case";
            return std::nullopt;
        }
    }
    return plan;
}

bool AssetsPacker::SafePlatform(const std::string& platform) { return AppConst::SafeNamePart(platform); }

std::optional<std::vector<AssetsPacker::Package>> AssetsPacker::Build(const std::string& srcDir,
                                                                      std::string* error) {
    auto files = Files::ListFiles(srcDir, error);
    if (!files) return std::nullopt;
    // A layout file that cannot be read counts as empty text, so every file then goes by its top
    // folder.
    std::string layout = Files::Read(srcDir + "/" + kLayoutFile).value_or("");
    auto plan = Plan(*files, layout, error);
    if (!plan) return std::nullopt;
    if (plan->empty()) {
        if (error) *error = srcDir + " holds no files to publish";
        return std::nullopt;
    }
    std::vector<Package> packages;
    for (const auto& [name, list] : *plan) {
        std::vector<std::pair<std::string, std::string>> entries;
        for (const auto& file : list) {
            auto bytes = Files::Read(srcDir + "/" + file, error);
            if (!bytes) return std::nullopt;
            // The entry keeps its path relative to the source folder, including the top folder,
            // even when that is also the package name.
            entries.emplace_back(file, std::move(*bytes));
        }
        std::string why;
        auto zip = AssetPackage::Build(entries, &why);
        if (!zip) {
            if (error) *error = "package " + name + ": " + why;
            return std::nullopt;
        }
        packages.push_back({name, list.size(), std::move(*zip)});
    }
    return packages;
}

int AssetsPacker::Write(const std::vector<Package>& packages, const std::string& outDir,
                        const std::string& platform, std::ostream& out, std::ostream& err) {
    // The name becomes part of every path written below, so one holding "/" or equal to ".." could
    // lead out of the intended folder.
    if (!SafePlatform(platform)) {
        err << "tidelorn assets pack: \"" << platform << "\" cannot be a platform folder name\n";
        return 1;
    }
    const std::string folder = outDir + "/" + platform;
    std::string error;
    FileMap map;
    map.buildTime = BuildTime();
    map.extension = AppConst::extension;
    for (const auto& p : packages) {
        // The hash and size are those of the finished zip, not of the source files. As the hash is
        // part of the file name, changed bytes get a new name and the package an earlier manifest
        // points to stays in place.
        FileItem item{p.name, Hash::Md5Hex(p.bytes), int64_t(p.bytes.size())};
        std::string file = AppConst::PackageFileName(item, map.extension);
        if (!Files::WriteAtomic(folder + "/" + file, p.bytes, &error)) {
            // Packages written before a failure stay on disk, but the manifest is not touched, so
            // it does not name an incomplete set.
            err << "tidelorn assets pack: " << error << "\n";
            return 1;
        }
        out << fmt::format("{}  {} files  {} bytes  {}/{}\n", p.name, p.files, p.bytes.size(), platform,
                           file);
        // The item is moved away only now, after its file name has been built from it.
        map.fileList.push_back(std::move(item));
    }
    map.count = int(map.fileList.size());
    // The manifest goes last: a server that already has it also has every package it names.
    if (!Files::WriteAtomic(folder + "/" + AppConst::jsonFile, AppConst::WriteFileMap(map), &error)) {
        err << "tidelorn assets pack: " << error << "\n";
        return 1;
    }
    out << fmt::format("{}/{}: {} packages; serve {} as both apiCfg and apiAssets\n", platform,
                       AppConst::jsonFile, map.count, outDir);
    return 0;
}

int AssetsPacker::Pack(const std::string& srcDir, const std::string& outDir, const std::string& platform,
                       std::ostream& out, std::ostream& err) {
    // Write makes the same check, but testing here refuses a bad name before the whole source
    // folder is read and zipped.
    if (!SafePlatform(platform)) {
        err << "tidelorn assets pack: \"" << platform << "\" cannot be a platform folder name\n";
        return 1;
    }
    std::string error;
    auto packages = Build(srcDir, &error);
    if (!packages) {
        err << "tidelorn assets pack: " << error << "\n";
        return 1;
    }
    return Write(*packages, outDir, platform, out, err);
}

}  // namespace tl
