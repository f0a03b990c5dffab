#pragma once
// Key-value preferences (integers, floats, texts) kept in "prefs.json" in the data folder.
// Changes stay in memory until Save() commits them (atomically). A key holds one kind at a time:
// setting it with another kind replaces it, and reading it as another kind gives the default.
// When the data folder changes (tests, --data-dir), the next call reads the new folder's file.
#include <map>
#include <string>
#include <variant>

namespace tl {

class Preferences {
public:
    static Preferences& Single();

    void SetInt(const std::string& key, int value);
    int GetInt(const std::string& key, int deft = 0);
    void SetFloat(const std::string& key, float value);
    float GetFloat(const std::string& key, float deft = 0.0f);
    void SetString(const std::string& key, const std::string& value);
    std::string GetString(const std::string& key, const std::string& deft = {});
    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes pending changes; false (with an error line) when the file cannot be written.
    bool Save();
    // Drops what is in memory and reads the file again.
    void Reload();
    std::string FilePath() const;
    // Every key with its value, in memory (committed or not): {"key": value, ...} as one line of JSON.
    std::string DumpJson();

private:
    using Value = std::variant<int, float, std::string>;
    void EnsureLoaded();
    void Load();
    std::map<std::string, Value> values_;
    std::string loadedFrom_;
    bool loaded_ = false;
};

}  // namespace tl
