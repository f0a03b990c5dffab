// A downloaded table or language table that breaks its reading rules never reaches the game: the
// shipped copy is read instead, with an error naming the package and the file, while the package's
// good files still count.
#include <gtest/gtest.h>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "frame/ResourceManager.h"
#include "hotfix/AssetsbundleManager.h"
#include "support/GameFixture.h"

namespace tl {
namespace {

class PackageFallback : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Through the asset store, where packages are served, over the shipped assets.
        AssetStore::SetRoot(test::GameAssets());
        ConfigInit::textSource = nullptr;
        LocalInit::textSource = nullptr;
        ResourceManager::Single().Dispose();
    }
    void TearDown() override {
        AssetsbundleManager::ClearBundle();
        ResourceManager::Single().Dispose();
        GameTest::TearDown();
    }
    static std::string Shipped(const std::string& file) {
        return Files::Read(test::GameAssets() + "/" + file).value_or("");
    }
};

TEST_F(PackageFallback, TablesThatBreakTheirRulesGiveWayToTheShippedOnes) {
    std::string rods = Shipped("csv/0/RodConfig_0.csv");
    // Line 4 runs into line 5: rod level 4 would vanish and level 3 would cost 0.
    size_t at = 0;
    for (int i = 0; i < 4; ++i) at = rods.find("\r\n", i ? at + 2 : 0);
    std::string broken = rods;
    broken.erase(at, 1);
    std::string hooks = Shipped("csv/0/HookConfig_0.csv");
    std::string hooksBroken = hooks;
    hooksBroken.replace(hooks.find("\r\n2,1,2,"), 8, "\r\n2,1,two,");
    std::string settings = Shipped("csv/0/Config_0.csv");
    settings.replace(settings.find("defBait,50"), 10, "defBait,77");
    std::string language = Shipped("LocalizationOrvo/languageData.txt");
    std::string probe = "hotfixprobe," + Base64::Encode("新") + "," + Base64::Encode("fresh") + "\n";
    auto bytes =
        AssetPackage::Build({{"csv/0/RodConfig_0.csv", broken},
                             {"csv/0/HookConfig_0.csv", hooksBroken},
                             {"csv/0/Config_0.csv", settings},
                             {"LocalizationOrvo/languageData.txt", language + probe + "bad,5paw,!!\n"}});
    ASSERT_TRUE(bytes);
    AssetsbundleManager::AddBundle("tables", AssetPackage::OpenBytes(*bytes));

    LogCapture log;
    LoadTables(0);
    ConfigInit shipped;
    shipped.ParseTable("RodConfig", rods);
    shipped.ParseTable("HookConfig", hooks);
    EXPECT_EQ(config->MaxRodLevel(), shipped.MaxRodLevel());
    EXPECT_EQ(config->GetRodConfigData(3)->price, shipped.GetRodConfigData(3)->price);
    EXPECT_EQ(config->GetHookConfigData(2)->damage, shipped.GetHookConfigData(2)->damage);
    EXPECT_EQ(config->GameConfig().defBait, 77);    // the package's good table counts
    EXPECT_EQ(LocalInit::Text("hotfixprobe"), "");  // the whole broken language table is passed over
    EXPECT_NE(LocalInit::Text("retry"), "");
    for (const char* line :
         {"资源包tables中的csv/0/RodConfig_0.csv无法加载（row 4, column 6 (price): a line feed",
          "资源包tables中的csv/0/HookConfig_0.csv无法加载（row 3, column 3 (damage): \"two\" is not a number",
          "资源包tables中的LocalizationOrvo/languageData.txt无法加载（row "})
        EXPECT_TRUE(log.Contains(line, LogLevel::Error)) << line;
}

}  // namespace
}  // namespace tl
