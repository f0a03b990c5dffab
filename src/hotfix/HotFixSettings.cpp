/*
 * Builds the settings in layers: the defaults of the struct, then the fields found in the JSON
 * file, then the environment. A missing file or a field of the wrong type leaves the earlier
 * layer's value in place.
 */
#include "hotfix/HotFixSettings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "data/CloudSettings.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace tl {

HotFixSettings HotFixSettings::Read() {
    HotFixSettings s;
    std::string path = CloudSettings::FilePath();
    if (!path.empty() && Files::Exists(path)) {
        // With exceptions switched off, malformed text gives a discarded value, which is no
        // object, so the defaults stay.
        auto j = nlohmann::json::parse(Files::Read(path).value_or(""), nullptr, false);
        if (j.is_object()) {
            auto str = [](const nlohmann::json& o, const char* key, std::string& out) {
                if (auto it = o.find(key); it != o.end() && it->is_string()) out = it->get<std::string>();
            };
            str(j, "apiName", s.apiName);
            str(j, "hotFixPlatform", s.platform);
            if (auto it = j.find("useHotfix"); it != j.end() && it->is_boolean())
                s.useHotfix = it->get<bool>();
            if (auto it = j.find("urlItems"); it != j.end()) {
                if (!it->is_array()) {
                    LogWarning("设置 urlItems 应为列表：" + path);
                } else {
                    for (const auto& u : *it) {
                        // Entries that are not objects are skipped; an object that lacks a field
                        // is still added, with that field empty.
                        if (!u.is_object()) continue;
                        UrlItem item;
                        str(u, "apiName", item.apiName);
                        str(u, "apiCfg", item.apiCfg);
                        str(u, "apiAssets", item.apiAssets);
                        s.urlItems.push_back(std::move(item));
                    }
                }
            }
        }
    }
    // Read after the file so that it wins; an empty variable counts as unset.
    if (const char* v = std::getenv("TL_HOTFIX_API_NAME"); v && *v) s.apiName = v;
    return s;
}

}  // namespace tl
