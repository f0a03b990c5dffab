/*
 * Keeps the preferences in one in-memory map backed by a JSON file with three groups: int, float
 * and string. Reads and changes first make sure the map belongs to the current data folder and
 * then work on memory alone; only saving puts the map back on disk. Loading is lenient: a file
 * that holds no JSON object is set aside, and single entries of the wrong kind or range are
 * skipped.
 */
#include "engine/io/Preferences.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"

namespace tl {

Preferences& Preferences::Single() {
    static Preferences prefs;
    return prefs;
}

std::string Preferences::FilePath() const { return DataFolder::FilePath("prefs.json"); }

void Preferences::EnsureLoaded() {
    // The path is compared on each call because the data folder can change while the program runs;
    // a change replaces the map, including values not yet saved.
    if (!loaded_ || loadedFrom_ != FilePath()) Load();
}

void Preferences::Reload() { Load(); }

void Preferences::Load() {
    values_.clear();
    // Set before the early returns, so a missing or damaged file counts as loaded and is not read
    // again on the next call.
    loaded_ = true;
    loadedFrom_ = FilePath();
    if (!Files::Exists(loadedFrom_)) return;
    auto text = Files::Read(loadedFrom_);
    nlohmann::json doc;
    try {
        // The false argument makes parse() return a discarded value on bad syntax instead of
        // throwing; that value is no object and so takes the branch for damaged files.
        if (text) doc = nlohmann::json::parse(*text, nullptr, false);
    } catch (const nlohmann::json::exception&) {
        doc = nlohmann::json();
    }
    if (!doc.is_object()) {
        // Keep the broken file for inspection rather than overwriting it on the next save.
        auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
        std::string aside = loadedFrom_ + ".damaged-" + std::to_string(stamp);
        Files::Rename(loadedFrom_, aside);
        LogError("Preferences file is damaged and was moved to " + aside +
                 "; starting with empty preferences");
        return;
    }
    // Values outside the range of their kind are dropped like values of the wrong kind.
    if (auto it = doc.find("int"); it != doc.end() && it->is_object())
        for (auto& [k, v] : it->items()) {
            // The parser stores numbers without a minus sign as unsigned, so these are tested
            // first: 3000000000 is above 2147483647 and dropped, and 18446744073709551615 read as
            // int64_t would wrap to -1 and pass.
            if (v.is_number_unsigned()) {
                if (auto u = v.get<uint64_t>(); u <= uint64_t(std::numeric_limits<int>::max()))
                    values_[k] = static_cast<int>(u);
            } else if (v.is_number_integer()) {
                auto i = v.get<int64_t>();
                if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
                    values_[k] = static_cast<int>(i);
            }
        }
    if (auto it = doc.find("float"); it != doc.end() && it->is_object())
        for (auto& [k, v] : it->items()) {
            if (!v.is_number()) continue;
            double d = v.get<double>();
            // The range is tested as double, before narrowing: 1e39 exceeds the largest float,
            // about 3.4e38, and is dropped.
            if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
                values_[k] = static_cast<float>(d);
        }
    // Read last, so a key that a hand-edited file lists in several groups ends up as text.
    if (auto it = doc.find("string"); it != doc.end() && it->is_object())
        for (auto& [k, v] : it->items())
            if (v.is_string()) values_[k] = v.get<std::string>();
}

bool Preferences::Save() {
    EnsureLoaded();
    nlohmann::json doc = {{"int", nlohmann::json::object()},
                          {"float", nlohmann::json::object()},
                          {"string", nlohmann::json::object()}};
    for (auto& [k, v] : values_) {
        if (auto* i = std::get_if<int>(&v))
            doc["int"][k] = *i;
        else if (auto* f = std::get_if<float>(&v))
            doc["float"][k] = *f;
        else
            doc["string"][k] = std::get<std::string>(v);
    }
    std::string error;
    // When the folder cannot be made, error stays empty and the log line names the file path
    // instead. The replace handler matters because dump() would otherwise throw on text that is
    // not valid UTF-8.
    if (!DataFolder::Ensure() ||
        !Files::WriteAtomic(loadedFrom_, doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace),
                            &error)) {
        LogError("Preferences could not be written: " + (error.empty() ? loadedFrom_ : error));
        return false;
    }
    return true;
}

std::string Preferences::DumpJson() {
    EnsureLoaded();
    nlohmann::json doc = nlohmann::json::object();
    for (auto& entry : values_) std::visit([&](auto& x) { doc[entry.first] = x; }, entry.second);
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Preferences::SetInt(const std::string& key, int value) {
    EnsureLoaded();
    values_[key] = value;
}

int Preferences::GetInt(const std::string& key, int deft) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return deft;
    auto* v = std::get_if<int>(&it->second);
    return v ? *v : deft;
}

void Preferences::SetFloat(const std::string& key, float value) {
    EnsureLoaded();
    values_[key] = value;
}

float Preferences::GetFloat(const std::string& key, float deft) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return deft;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : deft;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    EnsureLoaded();
    values_[key] = value;
}

std::string Preferences::GetString(const std::string& key, const std::string& deft) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return deft;
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : deft;
}

bool Preferences::HasKey(const std::string& key) {
    EnsureLoaded();
    return values_.count(key) != 0;
}

void Preferences::DeleteKey(const std::string& key) {
    EnsureLoaded();
    values_.erase(key);
}

void Preferences::DeleteAll() {
    // Loading first is what makes the deletion hold: with nothing loaded yet, the next call would
    // read the file and bring the old keys back.
    EnsureLoaded();
    values_.clear();
}

}  // namespace tl
