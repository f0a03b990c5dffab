// The start-up's hot-update step: taken only when a deployment's settings ask for it, its progress on
// the loading bar, the retry dialog after a failure, and a start that goes on when the update can
// neither succeed nor fail.
#include <gtest/gtest.h>

#include <set>

#include "core/StartLoading.h"
#include "core/StartNormal.h"
#include "data/CloudSettings.h"
#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/Tips.h"
#include "hotfix/AssetsbundleManager.h"
#include "hotfix/HotFixManager.h"
#include "hotfix/HotFixSettings.h"
#include "support/ContentServer.h"
#include "support/GameFixture.h"

namespace tl {
namespace {

using test::ContentServer;
using test::Pack;

class HotFixStart : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SceneManager::SetBuildList({"Start", "VavivudAzori"});
        WriteAsset("scenes/Start.json", R"({"roots": [{"name": "Main Camera"}]})");
        WriteAsset("scenes/VavivudAzori.json", R"({"roots": [{"name": "Guard"}]})");
        for (int i = 0; i < 4; ++i)
            WriteAsset("areas/Scene_" + std::to_string(i) + ".json",
                       R"({"name": "Scene_)" + std::to_string(i) + R"("})");
        SceneManager::LoadSceneNow("Start");
    }
    void TearDown() override {
        Files::Remove(CloudSettings::FilePath());
        AssetsbundleManager::ClearBundle();
        GameTest::TearDown();
    }
    void Settings(const std::string& json) {
        ASSERT_TRUE(Files::WriteAtomic(CloudSettings::FilePath(), json));
    }
    std::string ServerSettings(ContentServer& s) {
        return R"({"apiName": "live", "urlItems": [{"apiName": "live", "apiCfg": ")" + s.server.Url("/cfg") +
               R"(", "apiAssets": ")" + s.server.Url("/assets") + R"("}]})";
    }
    // A Tips with a dialog whose texts and cancel button can be read back.
    Tips* MakeTips() {
        Node* root = Node::Create("Tips");
        Node* dialog = Node::Create("Dialog", root);
        dialog->SetActive(false);
        auto* tips = root->AddComponent<Tips>();
        tips->dialogObj = dialog;
        tips->content = Node::Create("Content", dialog)->AddComponent<Label>();
        tips->titleTxt = Node::Create("Title", dialog)->AddComponent<Label>();
        tips->btnOkTxt = Node::Create("Ok", dialog)->AddComponent<Label>();
        tips->btnNo = Node::Create("No", dialog)->AddComponent<Button>();
        return tips;
    }
    StartLoading* Launch() {
        Node::Create("ConfigInit")->AddComponent<ConfigInit>();
        Node::Create("LocalInit")->AddComponent<LocalInit>();
        start = Node::Create("StartLoading")->AddComponent<StartLoading>();
        return start.get();
    }
    // Runs frames in real time (the downloads are real) until the game scene is entered, collecting the
    // loading texts on the way.
    bool Enters(double seconds = 10) {
        return test::FramesUntil(
            [&] {
                if (start) shown.insert(start->progress.text);
                return SceneManager::ActiveScene().name == "VavivudAzori" && AreaManager::Exists() &&
                       AreaManager::Single().areaObject;
            },
            seconds);
    }
    Ref<StartLoading> start;
    std::set<std::string> shown;
};

TEST_F(HotFixStart, SettingsComeFromTheFileAndTheEnvironment) {
    EXPECT_FALSE(HotFixSettings::Read().enabled());
    Settings(R"({"apiName": "live", "hotFixPlatform": "Web", "useHotfix": true, "urlItems": [
                 {"apiName": "live", "apiCfg": "https://c/cfg", "apiAssets": "https://c/a"}, 7]})");
    auto s = HotFixSettings::Read();
    EXPECT_TRUE(s.enabled());
    EXPECT_EQ(s.platform, "Web");
    ASSERT_EQ(s.urlItems.size(), 1u);
    EXPECT_EQ(s.urlItems[0].apiAssets, "https://c/a");
    setenv("TL_HOTFIX_API_NAME", "staging", 1);
    EXPECT_EQ(HotFixSettings::Read().apiName, "staging");
    unsetenv("TL_HOTFIX_API_NAME");

    Settings(R"({"useHotfix": false, "urlItems": {}})");  // shipped packages only; a bad list is warned about
    LogCapture log;
    s = HotFixSettings::Read();
    EXPECT_TRUE(s.enabled());
    EXPECT_FALSE(s.useHotfix);
    EXPECT_TRUE(s.urlItems.empty());
    EXPECT_TRUE(log.Contains("urlItems", LogLevel::Warning));
}

TEST_F(HotFixStart, WithoutSettingsTheStartTakesNoUpdateStep) {
    Launch();
    EXPECT_FALSE(start->node()->GetComponent<HotFixManager>());
    EXPECT_EQ(start->progress.text, LocalInit::Text("loadingconfiguration"));
    ASSERT_TRUE(Enters());
    EXPECT_EQ(AssetsbundleManager::Count(), 0u);
}

TEST_F(HotFixStart, TheUpdateRunsBeforeTheTablesWithItsProgressOnTheLoadingBar) {
    ContentServer s;
    s.Publish({Pack("aa", {{"csv/a.txt", "a"}}), Pack("bb", {{"csv/b.txt", "b"}})});
    Settings(ServerSettings(s));
    Launch();
    EXPECT_TRUE(start->node()->GetComponent<HotFixManager>());
    EXPECT_EQ(start->progress.text, LocalInit::Text("tCheckUpdate"));
    ASSERT_TRUE(Enters());
    EXPECT_EQ(s.PackageHits(), 2u);
    EXPECT_TRUE(shown.count(LocalInit::Text("tDownloading") + " (2/2)(50%)")) << *shown.begin();
    EXPECT_EQ(AssetsbundleManager::Count(), 2u);
}

// The language table is read before the update; a package's newer table counts from this start on.
TEST_F(HotFixStart, APackagedLanguageTableIsReadAgainAfterTheUpdate) {
    LocalInit::textSource = nullptr;  // through the asset store, where the package is served
    std::string table = test::GameText(LocalInit::kTablePath).value();
    WriteAsset(std::string(LocalInit::kTablePath) + ".txt", table);
    std::string line = "hotfixprobe," + Base64::Encode("新的") + "," + Base64::Encode("fresh") + "\n";
    ContentServer s;
    s.Publish({Pack("LocalizationOrvo", {{std::string(LocalInit::kTablePath) + ".txt", table + line}})});
    Settings(ServerSettings(s));
    Launch();
    EXPECT_EQ(LocalInit::Text("hotfixprobe"), "");
    ASSERT_TRUE(Enters());
    EXPECT_NE(LocalInit::Text("hotfixprobe"), "");
}

TEST_F(HotFixStart, WithoutAServerThePackagesShippedInTheAssetsOpen) {
    auto pkg = Pack("csv", {{"csv/a.txt", "shipped"}});
    FileMap map{"t", 1, ".zip", {{"csv", Hash::Md5Hex(pkg.bytes), int64_t(pkg.bytes.size())}}};
    WriteAsset("hotfix/files.json", AppConst::WriteFileMap(map));
    WriteAsset("hotfix/" + pkg.File(), pkg.bytes);
    Settings(R"({"useHotfix": false})");
    Launch();
    ASSERT_TRUE(Enters());
    EXPECT_TRUE(shown.count(LocalInit::Text("tLoadAssets") + " (1/1)(0%)"));
    EXPECT_EQ(AssetStore::ReadText("csv/a"), "shipped");
}

TEST_F(HotFixStart, AFailedUpdateOffersARetryWithoutCancelAndTheRetryCarriesOn) {
    Tips* tips = MakeTips();
    ContentServer s;
    Settings(ServerSettings(s));  // nothing published yet: the manifest answers 404
    LogCapture log;
    Launch();
    ASSERT_TRUE(test::FramesUntil([&] { return tips->dialogObj->activeSelf(); }));
    EXPECT_EQ(tips->content->text, LocalInit::Text("tDownloadError"));
    EXPECT_EQ(tips->titleTxt->text, LocalInit::Text("reminder"));
    EXPECT_EQ(tips->btnOkTxt->text, LocalInit::Text("retry"));
    EXPECT_FALSE(tips->btnNo->node()->activeSelf());
    // The start-up waits on the start scene for as long as the player does not retry.
    Frames(120);
    EXPECT_EQ(SceneManager::ActiveScene().name, "Start");

    s.Publish({Pack("aa", {{"csv/a.txt", "a"}})});
    tips->OnClickOk();
    ASSERT_TRUE(Enters());
    EXPECT_EQ(AssetsbundleManager::Count(), 1u);
}

// When the update can report neither result, the player is not left on the loading screen: the error
// line is logged and the start goes on with the assets at hand.
TEST_F(HotFixStart, AnUpdateThatEndsWithNeitherResultStillEntersTheGame) {
    ContentServer empty;
    empty.Publish({});  // a manifest of no packages: nothing is downloaded, so no local manifest either
    const std::pair<std::string, const char*> cases[] = {
        {R"({"apiName": "live"})", "<apiName=live> 的配置无效！"},
        {R"({"apiName": "live", "urlItems": [{"apiName": "live", "apiCfg": "http://127.0.0.1:9", "apiAssets": " "}]})",
         "<apiName=live> 的配置无效！"},
        {ServerSettings(empty), "本地配置文件不存在"},
    };
    for (const auto& [settings, line] : cases) {
        SCOPED_TRACE(settings);
        Settings(settings);
        LogCapture log;
        Launch();
        ASSERT_TRUE(Enters());
        EXPECT_TRUE(log.Contains(line, LogLevel::Error));
        SceneManager::LoadSceneNow("Start");  // the table loader and the language table stay
    }
}

}  // namespace
}  // namespace tl
