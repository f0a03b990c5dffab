/*
 * Builds package and platform names and converts the manifest between JSON text and FileMap.
 * Reading accepts absent or null fields, which keep their defaults, but one wrong type rejects the
 * whole manifest.
 */
#include "hotfix/AppConst.h"

#include <nlohmann/json.hpp>

namespace tl {

std::string AppConst::RuntimePlatformName() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__)
    return "Mac";
#elif defined(_WIN32)
    return "Windows";
#elif defined(__EMSCRIPTEN__)
    return "Web";
#else
    return "Other";
#endif
}

std::string AppConst::PackageFileName(const FileItem& item, std::string_view ext) {
    return item.name + "-" + item.md5 + std::string(ext);
}

std::optional<FileMap> AppConst::ParseFileMap(std::string_view text) {
    // The false turns exceptions off, so malformed text comes back as a discarded value.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    FileMap m;
    // Gives false only for a value that is present and not a string; a missing or null one leaves
    // out as it was.
    auto str = [](const nlohmann::json& o, const char* key, std::string& out) {
        auto it = o.find(key);
        if (it == o.end() || it->is_null()) return true;
        if (!it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    if (!str(j, "buildTime", m.buildTime) || !str(j, "extension", m.extension)) return std::nullopt;
    if (auto it = j.find("count"); it != j.end() && !it->is_null()) {
        // The range is tested in 64 bits before narrowing to int, so 3000000000 is refused rather
        // than wrapped.
        if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > INT32_MAX)
            return std::nullopt;
        m.count = it->get<int>();
    }
    if (auto it = j.find("fileList"); it != j.end() && !it->is_null()) {
        if (!it->is_array()) return std::nullopt;
        for (const auto& e : *it) {
            if (!e.is_object()) return std::nullopt;
            FileItem f;
            if (!str(e, "name", f.name) || !str(e, "md5", f.md5)) return std::nullopt;
            if (auto s = e.find("size"); s != e.end() && !s->is_null()) {
                if (!s->is_number_integer() || s->get<int64_t>() < 0) return std::nullopt;
                f.size = s->get<int64_t>();
            }
            m.fileList.push_back(std::move(f));
        }
    }
    return m;
}

std::string AppConst::WriteFileMap(const FileMap& map) {
    // ordered_json keeps the order of insertion; the plain json type would sort the keys.
    nlohmann::ordered_json j;
    j["buildTime"] = map.buildTime;
    j["count"] = map.count;
    j["extension"] = map.extension;
    j["fileList"] = nlohmann::ordered_json::array();
    for (const auto& f : map.fileList) {
        nlohmann::ordered_json e;
        e["name"] = f.name;
        e["md5"] = f.md5;
        e["size"] = f.size;
        j["fileList"].push_back(std::move(e));
    }
    return j.dump(2);
}

bool AppConst::SafeNamePart(std::string_view part) {
    if (part.empty() || part.size() > 200 || part == "." || part == "..") return false;
    // Two dots are refused anywhere, so "a..b" fails as well.
    if (part.find("..") != std::string_view::npos) return false;
    // Read as unsigned, bytes of UTF-8 names from 0x80 up are not negative and so pass the 0x20
    // test.
    for (unsigned char c : part)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':') return false;
    return true;
}

}  // namespace tl
