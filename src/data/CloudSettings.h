#pragma once
// CloudSettings: what a deployment sets rather than the code: the login variant (channel), the
// addresses of the remote configuration, the signing text shared with the save service and, for the
// desktop login stand-in, a fixed player id.
//
// Read once from $XDG_CONFIG_HOME/tidelorn/settings.json (else $HOME/.config/tidelorn/settings.json):
//     {"channel": "StartWechat", "cfgUrls": ["https://saves.example/config"], "signingText": "0123456789",
//      "playerId": "p-1234"}
// then overridden by $TL_CHANNEL, $TL_CFG_URLS (separated by commas or spaces), $TL_SIGNING_TEXT and
// $TL_PLAYER_ID, and the channel by --channel. With nothing set the game plays locally (StartNormal).
// The signing text is a secret: it is never logged or shown.
#include <string>
#include <vector>

namespace tl {

class CloudSettings {
public:
    static CloudSettings& Single();

    std::string channel;  // empty: the start scene's variant
    std::vector<std::string> cfgUrls;
    std::string signingText;
    std::string playerId;

    // Reads the file and the environment again (tests change them); problems are logged as warnings.
    void Reload();
    // The shared deployment settings file (SettingsFile::Path()).
    static std::string FilePath();
    // --channel: wins over file and environment until the next Reload.
    static inline std::string commandLineChannel;

private:
    CloudSettings() { Reload(); }
};

}  // namespace tl
