#pragma once
// AssetPackage: a zip file of asset files, opened from bytes or from a file and read entry by entry.
//
//     auto pkg = AssetPackage::OpenFile("HotFixAssets/image-0123.zip", &error);
//     if (pkg) if (auto svg = pkg->Read("Image/hook/yugou_1.svg")) Use(*svg);
//
// Entry names are the asset paths relative to the assets folder, with '/' between folders. Look-ups
// ignore case. Entries are only ever read into memory; nothing is extracted to the file system, so an
// entry name such as "../x" is just a name. Directory entries and entries whose names are not plain
// relative paths are left out of the index.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tl {

class AssetPackage {
public:
    // nullptr and a readable reason in *error when the bytes are not a zip archive.
    static std::unique_ptr<AssetPackage> OpenBytes(std::string bytes, std::string* error = nullptr);
    static std::unique_ptr<AssetPackage> OpenFile(const std::filesystem::path& file,
                                                  std::string* error = nullptr);
    // A zip archive (deflated) of the given entries in the given order; nullopt and a reason on failure.
    static std::optional<std::string> Build(const std::vector<std::pair<std::string, std::string>>& entries,
                                            std::string* error = nullptr);
    ~AssetPackage();
    AssetPackage(const AssetPackage&) = delete;
    AssetPackage& operator=(const AssetPackage&) = delete;

    // Entry names as stored, in archive order.
    const std::vector<std::string>& Names() const { return names_; }
    bool Has(std::string_view name) const;
    // The whole entry; nullopt when missing, damaged or larger than kMaxEntryBytes.
    std::optional<std::string> Read(std::string_view name) const;

    static constexpr uint64_t kMaxEntryBytes = 64ull * 1024 * 1024;

private:
    AssetPackage() = default;
    struct Archive;
    std::string bytes_;  // the archive; libzip reads from it in place
    Archive* archive_ = nullptr;
    std::vector<std::string> names_;
    std::unordered_map<std::string, uint64_t> index_;  // lower-case name -> entry index
};

// Lower-case of ASCII letters; other bytes as they are.
std::string AsciiLower(std::string_view s);

}  // namespace tl
