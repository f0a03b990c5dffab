/*
 * Builds the settings in layers: the file's values go in first, then the environment is applied to
 * the same fields, so the order of the reads decides which source wins.
 */
#include "platform/MoreGameSettings.h"

#include "data/SettingsFile.h"
#include "engine/core/Log.h"

namespace tl {

namespace {

std::optional<bool> Flag(const std::string& v) {
    if (v == "1" || v == "true") return true;
    if (v == "0" || v == "false") return false;
    return std::nullopt;
}

}  // namespace

MoreGameSettings MoreGameSettings::Read() {
    MoreGameSettings s;
    auto file = SettingsFile::Load();
    file.Text("moreGamesUrl", s.url);
    file.TextList("moreGamesHideIds", s.hideAppIDs);
    file.Flag("moreGamesPortrait", s.portrait);
    SettingsFile::EnvText("TL_MORE_GAMES_URL", s.url);
    SettingsFile::EnvList("TL_MORE_GAMES_HIDE", s.hideAppIDs);
    if (auto v = SettingsFile::Env("TL_MORE_GAMES_PORTRAIT"); !v.empty()) {
        // An unrecognised word such as "yes" only logs a warning and leaves the file's choice, or
        // unset, in place.
        if (auto f = Flag(v))
            s.portrait = f;
        else
            LogWarning("TL_MORE_GAMES_PORTRAIT 应为 1、true、0 或 false：" + v);
    }
    return s;
}

}  // namespace tl
