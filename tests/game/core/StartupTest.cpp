/*
 * Steps the start-up flow frame by frame over the real tables, from the start scene until an area
 * object stands in the game scene. A launch creates the table and language loaders and then the
 * loading component, and the tests watch its bar, the saved "AreaIndex" and AreaManager as control
 * passes along. The saved index picks the area to enter, and an index without a map row falls back
 * to area 0. Two further tests cover the guard in the game scene, which sends a direct entry back
 * to the start scene or warms up its preload list.
 */
#include <gtest/gtest.h>

#include "core/GameCheck.h"
#include "core/StartLoading.h"
#include "core/StartNormal.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/GameFixture.h"

namespace tl {
namespace {

// The start scene built in code over the real tables; the game scene and the area objects are small
// stand-ins in the test's own resource store, so only the start-up flow is under test here.
class StartupTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SceneManager::SetBuildList({"Start", "VavivudAzori"});
        WriteAsset("scenes/Start.json", R"({"roots": [{"name": "Main Camera"}]})");
        WriteAsset("scenes/VavivudAzori.json",
                   R"({"roots": [{"name": "Guard", "components": [{"type": "GameCheck"}]}]})");
        // Areas 0 to 3 get objects named Scene_0 to Scene_3, and the tests tell by that prefix
        // which area was placed.
        for (int i = 0; i < 4; ++i)
            WriteAsset("areas/Scene_" + std::to_string(i) + ".json",
                       R"({"name": "Scene_)" + std::to_string(i) + R"("})");
        SceneManager::LoadSceneNow("Start");
    }
    // StartLoading comes last because it uses the other two as soon as it is added: the first test
    // reads the translated bar text straight after this call, with no frame in between.
    StartLoading* Launch() {
        Node::Create("ConfigInit")->AddComponent<ConfigInit>();
        Node::Create("LocalInit")->AddComponent<LocalInit>();
        return Node::Create("StartLoading")->AddComponent<StartLoading>();
    }
    // Exists() is asked before Single(), so polling in early frames does not reach for a manager
    // that is not there yet. The scene name alone would not do, since callers go on to read
    // areaObject->name.
    bool InGame() {
        return SceneManager::ActiveScene().name == "VavivudAzori" && AreaManager::Exists() &&
               AreaManager::Single().areaObject;
    }
};

TEST_F(StartupTest, FirstLaunchLoadsAreaZeroAndEntersTheGameScene) {
    StartLoading* start = Launch();
    // Language first (synchronous), then the tables start loading with the bar heading for 0.5.
    EXPECT_FLOAT_EQ(start->progressTarget(), 0.5f);
    EXPECT_EQ(start->progress.text, LocalInit::Text("loadingconfiguration"));
    EXPECT_EQ(Time::targetFrameRate(), 60);
    // The loader can be destroyed while frames run, so the condition tests the Ref before it
    // touches the node. StartNormal turning up on that node marks the hand-over, and the bar's
    // target moves from 0.5 to 0.6.
    Ref<StartLoading> ref(start);
    ASSERT_TRUE(FramesUntil([&] { return ref && ref->node()->GetComponent<StartNormal>(); }));
    EXPECT_FLOAT_EQ(ref->progressTarget(), 0.6f);
    EXPECT_EQ(ref->progress.text, "...");

    ASSERT_TRUE(FramesUntil([&] { return InGame(); }));
    EXPECT_EQ(AreaManager::CurrentArea(), 0);
    // rfind with position 0 can match only at the start, so this is a prefix test that allows any
    // suffix on the object's name.
    EXPECT_EQ(AreaManager::Single().areaObject->name.rfind("Scene_0", 0), 0u);
    EXPECT_EQ(DataCenter::Instance().GetInt("AreaIndex", -1), 0);
    EXPECT_FALSE(ServerAsk::Single().SERVER_OPEN);
    EXPECT_EQ(ServerAsk::Single().OpenId(), "local");
    EXPECT_EQ(GameData::Single().Bait(), ConfigInit::Instance->GameConfig().defBait);
    EXPECT_GT(GameData::Single().Bait(), 0);
}

TEST_F(StartupTest, SavedAreaIsWrittenBeforeTheSceneLoadsAndItsObjectIsPlaced) {
    DataCenter::Instance().SetInt("AreaIndex", 2);
    Launch();
    ASSERT_TRUE(FramesUntil([&] { return AreaManager::Exists() && AreaManager::Single().entering(); }));
    // Still on the start scene, and a restart now would come back to area 2.
    EXPECT_EQ(SceneManager::ActiveScene().name, "Start");
    Preferences::Single().Reload();
    EXPECT_EQ(DataCenter::Instance().GetInt("AreaIndex", -1), 2);

    ASSERT_TRUE(FramesUntil([&] { return InGame(); }));
    EXPECT_EQ(AreaManager::CurrentArea(), 2);
    EXPECT_EQ(AreaManager::Single().areaObject->name.rfind("Scene_2", 0), 0u);
    EXPECT_NE(GameData::Single().dataPath.find('2'), std::string::npos);
}

TEST_F(StartupTest, SavedAreaWithoutMapRowFallsBackToZeroKeepingItsTables) {
    // Area 3's tables exist, but its map row is cut out.
    ConfigInit::textSource = [](const std::string& path) -> std::optional<std::string> {
        auto text = test::GameText(path);
        if (!text || path != "csv/def/MapConfig") return text;
        std::string out;
        size_t at = 0;
        // Copies the table line by line, each with its line feed (end - at + 1), and drops the row
        // whose first cell is 3. The comma in "3," matters: a row starting "30," stays. A last
        // line without a line feed is handled before the loop breaks.
        while (at < text->size()) {
            size_t end = text->find('\n', at);
            std::string line = text->substr(at, end == std::string::npos ? std::string::npos : end - at + 1);
            if (line.rfind("3,", 0) != 0) out += line;
            if (end == std::string::npos) break;
            at = end + 1;
        }
        return out;
    };
    DataCenter::Instance().SetInt("AreaIndex", 3);
    LogCapture log;
    Launch();
    ASSERT_TRUE(FramesUntil([&] { return InGame(); }));
    EXPECT_TRUE(log.Contains("没有找到索引为3的地图数据", LogLevel::Error));
    EXPECT_EQ(AreaManager::CurrentArea(), 0);
    EXPECT_EQ(DataCenter::Instance().GetInt("AreaIndex", -1), 0);
    EXPECT_EQ(AreaManager::Single().areaObject->name.rfind("Scene_0", 0), 0u);
    // The fallback changes the current area to 0, yet table paths asked for area 3 still resolve
    // to area 3's own files.
    EXPECT_EQ(ConfigInit::Instance->TablePath("FishConfig", 3), "csv/3/FishConfig_3");
    EXPECT_FALSE(log.Contains("没有找到配置表", LogLevel::Error));
}

TEST_F(StartupTest, SimulatedRunFillsHalfTheBarThenLoads) {
    Node::Create("ConfigInit")->AddComponent<ConfigInit>();
    Node::Create("LocalInit")->AddComponent<LocalInit>();
    Node* n = Node::Create("Loader");
    // The node is inactive while the component is added, so waitTime is set before the component
    // starts.
    n->SetActive(false);
    auto* start = n->AddComponent<StartLoading>();
    start->waitTime = 0.2f;
    n->SetActive(true);  // the default path starts too; the simulated run is then driven by hand
    start->progress.SetValue(0);
    float seenMax = 0;
    start->StartRoutine(start->AppLoading());
    // The run ends by loading the game scene, which destroys the loader: watch it through a Ref.
    Ref<StartLoading> watched = start;
    for (int i = 0; i < 60 && watched; ++i) {
        Frames(1);
        // Values above 0.5 are left out, so progress made after the simulated part cannot raise
        // the maximum. The Ref is tested again because the frame just run may have destroyed the
        // loader.
        if (watched && watched->progress.value <= 0.5f) seenMax = std::max(seenMax, watched->progress.value);
    }
    EXPECT_FLOAT_EQ(seenMax, 0.5f);
}

TEST_F(StartupTest, GameSceneOpenedDirectlyGoesBackToTheStartScene) {
    SceneManager::LoadSceneNow("VavivudAzori");
    auto* guard = Node::FindInScenes("Guard")->GetComponent<GameCheck>();
    // The guard has already decided by the time LoadSceneNow returns; the change back to the start
    // scene needs the frames that follow.
    EXPECT_TRUE(guard->sentBack());
    Frames(2);
    EXPECT_EQ(SceneManager::ActiveScene().name, "Start");
}

TEST_F(StartupTest, GuardWarmsUpItsListSkippingEmptyEntries) {
    Node::Create("ConfigInit")->AddComponent<ConfigInit>();
    Node* tmpl = Node::Create("Template");
    Node* n = Node::Create("Guard");
    n->SetActive(false);
    auto* guard = n->AddComponent<GameCheck>();
    // Empty entries stand on both sides of the real one, so a loop that stopped at the first empty
    // entry would create nothing.
    guard->preloads = {Ref<Node>(), Ref<Node>(tmpl), Ref<Node>()};
    n->SetActive(true);
    EXPECT_FALSE(guard->sentBack());
    Frames(3);
    EXPECT_EQ(guard->created(), 0);  // the 0.1 s wait
    Frames(10);
    EXPECT_EQ(guard->created(), 1);
    ASSERT_EQ(n->childCount(), 1u);
    EXPECT_FALSE(n->GetChild(0)->activeSelf());
}

}  // namespace
}  // namespace tl
