#pragma once
// AppConst: the hot update's constants, its manifest records and the platform folder names.
//
// The manifest "files.json" lists the downloadable packages; a package is stored and fetched as
// name + "-" + md5 + extension ("image-9e107d9d372bb6826bd81d3542a419d6.zip").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

struct FileItem {
    std::string name;
    std::string md5;
    int64_t size = 0;
};

struct FileMap {
    std::string buildTime;
    int count = 0;
    std::string extension;
    std::vector<FileItem> fileList;
};

struct UrlItem {
    std::string apiName;
    std::string apiCfg;
    std::string apiAssets;
};

struct AppConst {
    static constexpr const char* hotFixAssetsName = "HotFixAssets";
    static constexpr const char* jsonFile = "files.json";
    static constexpr const char* extension = ".zip";

    // The five progress texts; HotFixManager replaces them by the language table's.
    struct HotFixTip {
        static inline std::string tCheckUpdate = "检查更新...";
        static inline std::string tDownloading = "正在下载...";
        static inline std::string tDownloadError = "资源下载失败!";
        static inline std::string tDownloadSuccess = "下载完成!";
        static inline std::string tLoadAssets = "正在加载:";
    };

    // The platform folder on the content server: this desktop build answers "Other".
    static std::string RuntimePlatformName();

    // name + "-" + md5 + extension.
    static std::string PackageFileName(const FileItem& item, std::string_view ext);
    // The manifest from its JSON text; nullopt when the text is not a manifest (not JSON, a field of the
    // wrong type, a negative size).
    static std::optional<FileMap> ParseFileMap(std::string_view text);
    // The JSON text, keys in the order of the records.
    static std::string WriteFileMap(const FileMap& map);
    // A name part that stays inside the package folder: not empty, no '/', '\\', control character, no
    // "." or ".." alone, no ':' (a drive), at most 200 bytes.
    static bool SafeNamePart(std::string_view part);
};

}  // namespace tl
