#pragma once
// SettingsFile: the deployment's settings file, $XDG_CONFIG_HOME/tidelorn/settings.json (else
// $HOME/.config/tidelorn/settings.json), and the $TL_* variables that override it. Each subsystem with
// deployment settings picks its own keys out of the one file; reading it the same way everywhere keeps
// the warnings for a wrong kind of value alike.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tl {

class SettingsFile {
public:
    // Empty when neither XDG_CONFIG_HOME nor HOME is set.
    static std::string Path();
    // A missing file reads as one without keys; so does one that is not a JSON object (see Malformed()).
    static SettingsFile Load();
    ~SettingsFile();
    SettingsFile(SettingsFile&&) noexcept;

    const std::string& path() const { return path_; }
    // The file is there but is not a JSON object; the caller decides whether that is worth a warning.
    bool Malformed() const { return malformed_; }

    // Each leaves `out` as it is when the key is missing and logs a warning naming the file when the
    // value is of the wrong kind.
    void Text(const char* key, std::string& out) const;
    // Text entries only; empty ones are dropped.
    void TextList(const char* key, std::vector<std::string>& out) const;
    void Flag(const char* key, std::optional<bool>& out) const;

    // "" when unset.
    static std::string Env(const char* name);
    // A variable that is set and not empty replaces `out`; a list is split at commas and white space.
    static void EnvText(const char* name, std::string& out);
    static void EnvList(const char* name, std::vector<std::string>& out);
    static std::vector<std::string> SplitList(const std::string& text);

private:
    struct Doc;
    SettingsFile();
    std::string path_;
    bool malformed_ = false;
    std::unique_ptr<Doc> doc_;
};

}  // namespace tl
