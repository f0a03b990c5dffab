#pragma once
// MoreGameSettings: where a deployment's more-games list lives, from the same settings file as the
// cloud settings (SettingsFile::Path()):
//     {"moreGamesUrl": "https://cdn.example/games.json", "moreGamesHideIds": ["tidelorn"],
//      "moreGamesPortrait": false}
// then $TL_MORE_GAMES_URL, $TL_MORE_GAMES_HIDE (ids separated by commas or spaces) and
// $TL_MORE_GAMES_PORTRAIT (1/true or 0/false). With no address the dock shows no more-games button.
#include <optional>
#include <string>
#include <vector>

namespace tl {

struct MoreGameSettings {
    std::string url;
    std::vector<std::string> hideAppIDs;  // added to the scene's own
    std::optional<bool> portrait;         // unset: the scene's layout

    // Reads the file and the environment; problems are logged as warnings.
    static MoreGameSettings Read();
};

}  // namespace tl
