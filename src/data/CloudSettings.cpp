/*
 * Gathers the deployment settings in layers, where a later source overwrites an earlier one: file,
 * environment, then the command line for the channel.
 */
#include "data/CloudSettings.h"

#include "data/SettingsFile.h"
#include "engine/core/Log.h"

namespace tl {

CloudSettings& CloudSettings::Single() {
    // Built on first use, which already loads everything, so commandLineChannel must be set before
    // that to count in the first load.
    static CloudSettings settings;
    return settings;
}

std::string CloudSettings::FilePath() { return SettingsFile::Path(); }

void CloudSettings::Reload() {
    // Emptied first so that a setting since removed from its source does not survive a reload.
    channel.clear();
    cfgUrls.clear();
    signingText.clear();
    playerId.clear();
    auto file = SettingsFile::Load();
    if (file.Malformed()) LogWarning("设置文件不是JSON对象，已忽略：" + file.path());
    file.Text("channel", channel);
    file.Text("signingText", signingText);
    file.Text("playerId", playerId);
    file.TextList("cfgUrls", cfgUrls);
    SettingsFile::EnvText("TL_CHANNEL", channel);
    SettingsFile::EnvList("TL_CFG_URLS", cfgUrls);
    SettingsFile::EnvText("TL_SIGNING_TEXT", signingText);
    SettingsFile::EnvText("TL_PLAYER_ID", playerId);
    if (!commandLineChannel.empty()) channel = commandLineChannel;
}

}  // namespace tl
