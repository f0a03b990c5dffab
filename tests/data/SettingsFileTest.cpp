// The deployment settings file and the environment over it, as the cloud and more-games settings read
// them. TestMain points XDG_CONFIG_HOME at the run's temporary folder, so the file written here is the
// only one any reader sees.
#include "data/SettingsFile.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "data/CloudSettings.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "platform/MoreGameSettings.h"

namespace tl {
namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    // A failed ASSERT here leaves only this helper: the test is marked as failed, but its body
    // runs on.
    void Write(const std::string& text) { ASSERT_TRUE(Files::WriteAtomic(SettingsFile::Path(), text)); }
    void TearDown() override {
        Files::Remove(SettingsFile::Path());
        for (const char* v : {"TL_CHANNEL", "TL_CFG_URLS", "TL_SIGNING_TEXT", "TL_PLAYER_ID",
                              "TL_MORE_GAMES_URL", "TL_MORE_GAMES_HIDE", "TL_MORE_GAMES_PORTRAIT"})
            unsetenv(v);
        // CloudSettings is one object for the whole process, so it would carry a test's values
        // into the next. The reload comes after the file and the variables are gone, or it would
        // read them again.
        CloudSettings::Single().Reload();
    }
};

TEST_F(SettingsFileTest, PathFollowsXdgConfigHomeThenHome) {
    // Both variables are saved and put back by hand, as TearDown does not restore them. The checks
    // between are EXPECT, not ASSERT, so that a failure still reaches the restore.
    std::string xdg = SettingsFile::Env("XDG_CONFIG_HOME");
    std::string home = SettingsFile::Env("HOME");
    EXPECT_EQ(SettingsFile::Path(), xdg + "/tidelorn/settings.json");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/nowhere", 1);
    EXPECT_EQ(SettingsFile::Path(), "/nowhere/.config/tidelorn/settings.json");
    unsetenv("HOME");
    // With neither variable set there is no path, and loading then counts as having no settings
    // rather than as a malformed file.
    EXPECT_EQ(SettingsFile::Path(), "");
    EXPECT_FALSE(SettingsFile::Load().Malformed());
    setenv("XDG_CONFIG_HOME", xdg.c_str(), 1);
    setenv("HOME", home.c_str(), 1);
}

TEST_F(SettingsFileTest, ValuesOfTheWrongKindWarnAndLeaveTheDefault) {
    Write(R"({"t": 5, "l": "a", "f": "yes", "ok": "x", "list": ["a", "", 3, "b"], "on": false})");
    auto file = SettingsFile::Load();
    ASSERT_FALSE(file.Malformed());
    // The capture starts after the load, so it counts only what the getters below log.
    LogCapture logs;
    std::string t = "keep", ok, missing = "keep";
    // The "keep" values show that a getter leaves its output untouched when the key is missing or
    // of the wrong kind.
    std::vector<std::string> l{"keep"}, list;
    std::optional<bool> f, on, unset;
    file.Text("t", t);
    file.Text("ok", ok);
    file.Text("missing", missing);
    file.TextList("l", l);
    file.TextList("list", list);
    file.Flag("f", f);
    file.Flag("on", on);
    file.Flag("missing", unset);
    EXPECT_EQ(t, "keep");
    EXPECT_EQ(ok, "x");
    EXPECT_EQ(missing, "keep");
    EXPECT_EQ(l, std::vector<std::string>{"keep"});
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(f.has_value());
    // An empty optional does not equal false, so this also proves that the flag was found.
    EXPECT_EQ(on, false);
    EXPECT_FALSE(unset.has_value());
    // One warning each for t, l and f. The missing keys and the dropped entries of "list", an
    // empty text and a number, add none.
    EXPECT_EQ(logs.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(logs.Contains("设置 t 应为文本：" + SettingsFile::Path(), LogLevel::Warning));
    EXPECT_TRUE(logs.Contains("设置 l 应为文本列表：", LogLevel::Warning));
    EXPECT_TRUE(logs.Contains("设置 f 应为 true 或 false：", LogLevel::Warning));
}

TEST_F(SettingsFileTest, AFileThatIsNotAnObjectReadsAsEmpty) {
    for (const char* text : {"[1, 2]", "{not json", ""}) {
        Write(text);
        auto file = SettingsFile::Load();
        EXPECT_TRUE(file.Malformed()) << text;
        std::string v = "keep";
        file.Text("channel", v);
        EXPECT_EQ(v, "keep") << text;
    }
    LogCapture logs;
    // The empty text from the loop's last pass is still on disk, and that is what this reload
    // reads.
    CloudSettings::Single().Reload();
    EXPECT_TRUE(logs.Contains("设置文件不是JSON对象，已忽略：", LogLevel::Warning));
    EXPECT_EQ(CloudSettings::Single().channel, "");
}

// Both readers take their own keys from the one file, and a set variable wins over it.
TEST_F(SettingsFileTest, CloudAndMoreGamesShareTheFileAndTheEnvironmentWins) {
    Write(R"({"channel": "StartWechat", "cfgUrls": ["https://a.example/c", ""], "signingText": "s",
              "playerId": "p-1", "moreGamesUrl": "https://b.example/g.json", "moreGamesHideIds": ["x"],
              "moreGamesPortrait": true})");
    auto& cloud = CloudSettings::Single();
    cloud.Reload();
    EXPECT_EQ(cloud.channel, "StartWechat");
    EXPECT_EQ(cloud.cfgUrls, std::vector<std::string>{"https://a.example/c"});
    EXPECT_EQ(cloud.signingText, "s");
    EXPECT_EQ(cloud.playerId, "p-1");
    auto more = MoreGameSettings::Read();
    EXPECT_EQ(more.url, "https://b.example/g.json");
    EXPECT_EQ(more.hideAppIDs, std::vector<std::string>{"x"});
    EXPECT_EQ(more.portrait, true);

    // TL_PLAYER_ID and TL_MORE_GAMES_URL stay unset, so those two settings go on coming from the
    // file.
    setenv("TL_CHANNEL", "StartTiktok", 1);
    // Commas, spaces and tabs all separate entries, and a comma followed by a space leaves no
    // empty entry between them.
    setenv("TL_CFG_URLS", "u1, u2\tu3", 1);
    setenv("TL_SIGNING_TEXT", "", 1);  // empty: the file's value stays
    setenv("TL_MORE_GAMES_HIDE", "y,z", 1);
    // "0" turns the file's true into false, so a variable can switch a flag off as well as on.
    setenv("TL_MORE_GAMES_PORTRAIT", "0", 1);
    cloud.Reload();
    EXPECT_EQ(cloud.channel, "StartTiktok");
    EXPECT_EQ(cloud.cfgUrls, (std::vector<std::string>{"u1", "u2", "u3"}));
    EXPECT_EQ(cloud.signingText, "s");
    more = MoreGameSettings::Read();
    EXPECT_EQ(more.url, "https://b.example/g.json");
    // The variable replaces the file's list as a whole: "x" is gone, not joined by y and z.
    EXPECT_EQ(more.hideAppIDs, (std::vector<std::string>{"y", "z"}));
    EXPECT_EQ(more.portrait, false);
}

}  // namespace
}  // namespace tl
