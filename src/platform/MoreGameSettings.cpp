#include "platform/MoreGameSettings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "data/CloudSettings.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace tl {

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text + ",") {
        if (c == ',' || c == ' ' || c == '\t' || c == '\n') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    return out;
}

std::optional<bool> Flag(const std::string& v) {
    if (v == "1" || v == "true") return true;
    if (v == "0" || v == "false") return false;
    return std::nullopt;
}

}  // namespace

MoreGameSettings MoreGameSettings::Read() {
    MoreGameSettings s;
    std::string path = CloudSettings::FilePath();
    if (!path.empty() && Files::Exists(path)) {
        auto j = nlohmann::json::parse(Files::Read(path).value_or(""), nullptr, false);
        if (j.is_object()) {
            if (auto it = j.find("moreGamesUrl"); it != j.end()) {
                if (it->is_string())
                    s.url = it->get<std::string>();
                else
                    LogWarning("设置 moreGamesUrl 应为文本：" + path);
            }
            if (auto it = j.find("moreGamesHideIds"); it != j.end()) {
                if (it->is_array()) {
                    for (const auto& id : *it)
                        if (id.is_string()) s.hideAppIDs.push_back(id.get<std::string>());
                } else {
                    LogWarning("设置 moreGamesHideIds 应为文本列表：" + path);
                }
            }
            if (auto it = j.find("moreGamesPortrait"); it != j.end()) {
                if (it->is_boolean())
                    s.portrait = it->get<bool>();
                else
                    LogWarning("设置 moreGamesPortrait 应为 true 或 false：" + path);
            }
        }
    }
    if (auto v = Env("TL_MORE_GAMES_URL"); !v.empty()) s.url = v;
    if (auto v = Env("TL_MORE_GAMES_HIDE"); !v.empty()) s.hideAppIDs = SplitIds(v);
    if (auto v = Env("TL_MORE_GAMES_PORTRAIT"); !v.empty()) {
        if (auto f = Flag(v))
            s.portrait = f;
        else
            LogWarning("TL_MORE_GAMES_PORTRAIT 应为 1、true、0 或 false：" + v);
    }
    return s;
}

}  // namespace tl
