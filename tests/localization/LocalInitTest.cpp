/*
 * Follows LocalInit from the device's locale to a displayed text: the locale gives a language
 * number, the number selects an item of cfgs, and the language's name selects a table column in
 * which Get looks up a normalised key. The fixture supplies the table through the static
 * textSource and the locale through LC_ALL, and both must be in place before Init runs. Other
 * cases cover the saved choice, the refresh callbacks, broken tables and items loaded from JSON.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/DataCenter.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "localization/Language.h"
#include "localization/LocalInit.h"
#include "support/FixtureTables.h"

namespace tl {
namespace {

class LocalInitTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Preferences::Single().DeleteAll();
        LocalInit::textSource = test::FixtureText;
        local = Node::Create("LocalInit")->AddComponent<LocalInit>();
    }
    void TearDown() override {
        // Both textSource and LC_ALL outlive the component, so they are reset here or later tests
        // would read the fixture table and this locale.
        LocalInit::textSource = nullptr;
        unsetenv("LC_ALL");
        Preferences::Single().DeleteAll();
        EngineTest::TearDown();
    }
    // Init reads the locale, so the variable is set first. A null continuation is accepted.
    void StartWithDevice(const char* locale) {
        setenv("LC_ALL", locale, 1);
        local->Init(nullptr);
    }
    LocalInit* local = nullptr;
};

TEST(LanguageTest, DeviceLocales) {
    struct Case {
        const char* locale;
        int language;
    };
    // Encoding and modifier suffixes are ignored: de_DE@euro gives 15. For Chinese the region
    // decides: CN gives 40, TW and HK give 41, and a bare zh gives 6. C, POSIX and an empty locale
    // count as English, 10, while an unrecognised language gives 43.
    for (const Case& c : std::vector<Case>{{"zh_CN.UTF-8", 40},
                                           {"zh_TW.UTF-8", 41},
                                           {"zh_HK", 41},
                                           {"zh", 6},
                                           {"en_US.UTF-8", 10},
                                           {"de_DE@euro", 15},
                                           {"pt_BR", 28},
                                           {"nb_NO", 26},
                                           {"C", 10},
                                           {"POSIX", 10},
                                           {"", 10},
                                           {"tlh_001", 43}}) {
        EXPECT_EQ(Language::FromLocale(c.locale), c.language) << c.locale;
    }
    EXPECT_EQ(Language::Name(40), "ChineseSimplified");
    EXPECT_EQ(Language::Name(99), "Unknown");
    EXPECT_EQ(Language::Parse("English"), 10);
    // Parse is case-sensitive and returns an empty result for a name it does not know, rather than
    // a default number.
    EXPECT_FALSE(Language::Parse("english"));
    EXPECT_FALSE(Language::Parse("Klingon"));
}

TEST_F(LocalInitTest, ChineseDeviceChoosesTheFirstItemAndWritesNothing) {
    LogCapture logs;
    StartWithDevice("zh_CN.UTF-8");
    EXPECT_EQ(local->languageIndex, 0);
    EXPECT_EQ(local->language, 40);
    EXPECT_TRUE(local->IsChinese());
    EXPECT_EQ(local->Get("hookDesc"), "鱼钩伤害");
    EXPECT_FALSE(DataCenter::Instance().HasKey("LanguageName")) << "written only when the player changes it";
    EXPECT_TRUE(logs.Contains("本地化配置：key,ChineseSimplified,English", LogLevel::Info))
        << "header cells trimmed";
    EXPECT_TRUE(logs.Contains("当前语言: ChineseSimplified", LogLevel::Info));

    // The general Chinese number, 6, is replaced by 40, the first language listed in the selected
    // item.
    local->language = Language::Chinese;
    local->SetLanguageItem();
    EXPECT_EQ(local->language, 40) << "an item's own language is its first";
}

TEST_F(LocalInitTest, SavedLanguageOverridesTheDevice) {
    DataCenter::Instance().SetString("LanguageName", "English");
    StartWithDevice("zh_CN.UTF-8");
    EXPECT_EQ(local->language, 10);
    EXPECT_FALSE(local->IsChinese());
    // Parse finds no such language, so the second Init ignores the stored value and goes by the
    // zh_CN locale again.
    DataCenter::Instance().SetString("LanguageName", "Elvish");
    local->Init(nullptr);
    EXPECT_EQ(local->language, 40) << "a stored value that is no language name gives the device language";
}

TEST_F(LocalInitTest, UnservedDeviceLanguageFallsBackToTheFirstItem) {
    LogCapture logs;
    // Japanese, 22, is in no item, so index 0 is taken and language itself is rewritten to 40,
    // with an error logged.
    StartWithDevice("ja_JP.UTF-8");
    EXPECT_EQ(local->languageIndex, 0);
    EXPECT_EQ(local->language, 40);
    EXPECT_TRUE(logs.Contains("没有找到匹配的语言: Japanese，默认取第一项语言: 简体中文", LogLevel::Error));
    local->language = 22;
    local->Refresh();
    EXPECT_EQ(local->languageIndex, 0) << "after a choice, an unserved language keeps the earlier item";
}

TEST_F(LocalInitTest, GetNormalisesKeysAndWarnsWhenMissing) {
    StartWithDevice("en_US.UTF-8");
    struct Case {
        const char* key;
        const char* text;
    };
    // The first three spellings all become "hookdesc", since case and spaces are dropped. The
    // greet text holds a comma and a line feed, which its Base64 cell carries without breaking the
    // row.
    for (const Case& c : std::vector<Case>{{"hookdesc", "Hook damage"},
                                           {"hookDesc", "Hook damage"},
                                           {" Hook Desc ", "Hook damage"},
                                           {"greet", "Hello, world\nsecond line"},
                                           {"emptyen", ""}}) {
        EXPECT_EQ(local->Get(c.key), c.text) << c.key;
    }
    {
        LogCapture logs;
        // A missing text gives an empty string, and the warning names the key as normalised,
        // "onlycn", not as the caller wrote it.
        EXPECT_EQ(local->Get("onlyCN"), "");
        EXPECT_TRUE(logs.Contains("本地化不包key:onlycn", LogLevel::Warning));
    }
    {
        LogCapture logs;
        EXPECT_EQ(local->Get("a\\nB"), "");
        EXPECT_TRUE(logs.Contains("本地化不包key:a\nb", LogLevel::Warning))
            << "backslash-n becomes a line feed";
    }
    // The space is removed but the line feed made from backslash-n stays, so it remains part of
    // the key.
    EXPECT_EQ(LocalInit::NormaliseKey("T Download\\nError"), "tdownload\nerror");
    // Get reads the language on each call, so no Refresh is needed. The table has no German
    // column, and the warning names the language instead of the key.
    local->language = 15;
    LogCapture logs;
    EXPECT_EQ(local->Get("greet"), "");
    EXPECT_TRUE(logs.Contains("本地化不包含类型:German", LogLevel::Warning));
}

// Init is never called here, which is reported as an error, unlike the warnings for a missing key
// or column.
TEST_F(LocalInitTest, BeforeInitGetIsEmpty) {
    LogCapture logs;
    EXPECT_EQ(local->Get("greet"), "");
    EXPECT_TRUE(logs.Contains("本地化语言未初始化", LogLevel::Error));
}

TEST_F(LocalInitTest, RefreshCallbacksRunBeforeTheContinuationAndOnChange) {
    setenv("LC_ALL", "en_US", 1);
    std::vector<std::string> order;
    int token = local->AddRefresh([&] { order.push_back("label"); });
    local->Init([&] { order.push_back("continue"); });
    // Labels already show the right language when the continuation runs, so start-up code can rely
    // on their texts.
    EXPECT_EQ(order, (std::vector<std::string>{"label", "continue"}));
    local->language = 40;
    local->Refresh();
    // The third entry is the label callback run by Refresh; the continuation belongs to Init and
    // is not repeated.
    EXPECT_EQ(order.size(), 3u);
    EXPECT_EQ(DataCenter::Instance().GetString("LanguageName"), "ChineseSimplified");
    // Reading the store again shows that Refresh saved the choice durably and not just in memory.
    Preferences::Single().Reload();
    EXPECT_EQ(DataCenter::Instance().GetString("LanguageName"), "ChineseSimplified") << "committed";
    // The token from AddRefresh identifies the callback to drop; the next Refresh therefore leaves
    // the count at 3.
    local->RemoveRefresh(token);
    local->Refresh();
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(LocalInitTest, MissingTableGivesEmptyColumns) {
    // An empty optional means the table could not be read. Init still completes, so Get warns
    // about the absent English column instead of reporting an uninitialised state.
    LocalInit::textSource = [](const std::string&) { return std::optional<std::string>(); };
    StartWithDevice("en_US");
    LogCapture logs;
    EXPECT_EQ(local->Get("greet"), "");
    EXPECT_TRUE(logs.Contains("本地化不包含类型:English", LogLevel::Warning));
}

TEST_F(LocalInitTest, MalformedCellsAreSkipped) {
    LocalInit::textSource = [](const std::string&) {
        // T0s= is Base64 for "OK". The rows cover a good cell, a cell that is not Base64, a row
        // with more cells than the header, whose extra cell is ignored, and a row with a key
        // alone. A bad cell costs only its own text, not the rows after it.
        return std::optional<std::string>("key,English\nok,T0s=\nbad,***\nlonger,T0s=,T0s=\nsolo\n");
    };
    LogCapture logs;
    StartWithDevice("en_US");
    EXPECT_EQ(local->Get("ok"), "OK");
    EXPECT_EQ(local->Get("longer"), "OK");
    EXPECT_EQ(local->Get("bad"), "");
    EXPECT_TRUE(logs.Contains("本地化文本不是Base64：bad", LogLevel::Warning));
}

TEST_F(LocalInitTest, FirstInstanceWins) {
    // A Ref turns false once its component is destroyed, so after one frame it shows that the
    // duplicate removed itself while Instance still points to the first.
    Ref<LocalInit> second = Node::Create("Second")->AddComponent<LocalInit>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(LocalInit::Instance.get(), local);
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

// An item's languages may be written as names or numbers: "ChineseTraditional" becomes 41 and 6 is
// kept as it is. An unknown name such as "Elvish" makes the whole template fail to load instead of
// being skipped.
TEST_F(LocalInitTest, LanguageItemsComeFromTheScene) {
    WriteAsset("prefab/lang.json",
               R"({"name": "Lang", "components": [{"type": "LocalInit", "language": 10, "cfgs": [
                   {"showName": "English", "languages": ["English"], "flag": "Image/flag/en"},
                   {"showName": "繁體中文", "languages": ["ChineseTraditional", 6]}]}]})");
    Node* tmpl = AssetStore::LoadTemplate("prefab/lang");
    ASSERT_TRUE(tmpl);
    auto* item = tmpl->GetComponent<LocalInit>();
    ASSERT_TRUE(item);
    ASSERT_EQ(item->cfgs.size(), 2u);
    EXPECT_EQ(item->cfgs[0].flag, "Image/flag/en");
    EXPECT_EQ(item->cfgs[1].languages, (std::vector<int>{41, 6}));
    WriteAsset(
        "prefab/bad.json",
        R"({"name": "Bad", "components": [{"type": "LocalInit", "cfgs": [{"languages": ["Elvish"]}]}]})");
    LogCapture logs;
    EXPECT_FALSE(AssetStore::LoadTemplate("prefab/bad"));
}

}  // namespace
}  // namespace tl
