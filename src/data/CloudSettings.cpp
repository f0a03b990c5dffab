#include "data/CloudSettings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace tl {

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::vector<std::string> SplitList(const std::string& text) {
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

}  // namespace

CloudSettings& CloudSettings::Single() {
    static CloudSettings settings;
    return settings;
}

std::string CloudSettings::FilePath() {
    std::string base = Env("XDG_CONFIG_HOME");
    if (base.empty()) {
        std::string home = Env("HOME");
        if (home.empty()) return {};
        base = home + "/.config";
    }
    return base + "/tidelorn/settings.json";
}

void CloudSettings::Reload() {
    channel.clear();
    cfgUrls.clear();
    signingText.clear();
    playerId.clear();
    std::string path = FilePath();
    if (!path.empty() && Files::Exists(path)) {
        auto text = Files::Read(path);
        auto j = nlohmann::json::parse(text.value_or(""), nullptr, false);
        if (!j.is_object()) {
            LogWarning("设置文件不是JSON对象，已忽略：" + path);
        } else {
            auto str = [&](const char* key, std::string& out) {
                if (auto it = j.find(key); it != j.end()) {
                    if (it->is_string())
                        out = it->get<std::string>();
                    else
                        LogWarning(std::string("设置 ") + key + " 应为文本：" + path);
                }
            };
            str("channel", channel);
            str("signingText", signingText);
            str("playerId", playerId);
            if (auto it = j.find("cfgUrls"); it != j.end()) {
                if (it->is_array()) {
                    for (auto& u : *it)
                        if (u.is_string() && !u.get<std::string>().empty())
                            cfgUrls.push_back(u.get<std::string>());
                } else {
                    LogWarning("设置 cfgUrls 应为文本列表：" + path);
                }
            }
        }
    }
    if (auto v = Env("TL_CHANNEL"); !v.empty()) channel = v;
    if (auto v = Env("TL_CFG_URLS"); !v.empty()) cfgUrls = SplitList(v);
    if (auto v = Env("TL_SIGNING_TEXT"); !v.empty()) signingText = v;
    if (auto v = Env("TL_PLAYER_ID"); !v.empty()) playerId = v;
    if (!commandLineChannel.empty()) channel = commandLineChannel;
}

}  // namespace tl
