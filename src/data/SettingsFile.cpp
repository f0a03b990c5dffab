/*
 * Reads one JSON settings file into a private document and hands out single values by key, with
 * environment variables as a second source. Load finds the path, parses the file and records a bad
 * one in a flag instead of throwing; Text, TextList and Flag then copy values into the caller's
 * variables. The environment helpers write to the same kinds of variable, so a caller that wants
 * the environment to win calls them after the readers.
 */
#include "data/SettingsFile.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace tl {

struct SettingsFile::Doc {
    nlohmann::json json = nlohmann::json::object();
};

SettingsFile::SettingsFile() : doc_(std::make_unique<Doc>()) {}
// Defined here because unique_ptr needs the complete Doc to delete it. A moved-from object holds
// no Doc, so its key readers must not be called.
SettingsFile::~SettingsFile() = default;
SettingsFile::SettingsFile(SettingsFile&&) noexcept = default;

std::string SettingsFile::Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::vector<std::string> SettingsFile::SplitList(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    // The added comma flushes the last item: "a, b" is walked as "a, b,", where the space meets an
    // empty cur and adds nothing, giving a and b.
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

void SettingsFile::EnvText(const char* name, std::string& out) {
    if (auto v = Env(name); !v.empty()) out = v;
}

void SettingsFile::EnvList(const char* name, std::vector<std::string>& out) {
    // A value made of separators alone, such as ",", is not empty, so it replaces the list with an
    // empty one.
    if (auto v = Env(name); !v.empty()) out = SplitList(v);
}

std::string SettingsFile::Path() {
    std::string base = Env("XDG_CONFIG_HOME");
    if (base.empty()) {
        std::string home = Env("HOME");
        if (home.empty()) return {};
        base = home + "/.config";
    }
    return base + "/tidelorn/settings.json";
}

SettingsFile SettingsFile::Load() {
    SettingsFile f;
    f.path_ = Path();
    if (f.path_.empty() || !Files::Exists(f.path_)) return f;
    // With exceptions off, bad JSON gives a discarded value, which is not an object and so sets
    // malformed_.
    auto j = nlohmann::json::parse(Files::Read(f.path_).value_or(""), nullptr, false);
    if (j.is_object())
        f.doc_->json = std::move(j);
    else
        f.malformed_ = true;
    return f;
}

void SettingsFile::Text(const char* key, std::string& out) const {
    const auto& j = doc_->json;
    if (auto it = j.find(key); it != j.end()) {
        if (it->is_string())
            out = it->get<std::string>();
        else
            LogWarning(std::string("设置 ") + key + " 应为文本：" + path_);
    }
}

// Appends to what `out` already holds; entries that are not strings are skipped without a warning.
void SettingsFile::TextList(const char* key, std::vector<std::string>& out) const {
    const auto& j = doc_->json;
    if (auto it = j.find(key); it != j.end()) {
        if (it->is_array()) {
            for (const auto& v : *it)
                if (v.is_string() && !v.get<std::string>().empty()) out.push_back(v.get<std::string>());
        } else {
            LogWarning(std::string("设置 ") + key + " 应为文本列表：" + path_);
        }
    }
}

void SettingsFile::Flag(const char* key, std::optional<bool>& out) const {
    const auto& j = doc_->json;
    if (auto it = j.find(key); it != j.end()) {
        if (it->is_boolean())
            out = it->get<bool>();
        else
            LogWarning(std::string("设置 ") + key + " 应为 true 或 false：" + path_);
    }
}

}  // namespace tl
