#include <gtest/gtest.h>

#include <vector>

#include "core/GameCheck.h"
#include "core/StartLoading.h"
#include "core/StartNormal.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "support/GameFixture.h"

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
        for (int i = 0; i < 4; ++i)
            WriteAsset("areas/Scene_" + std::to_string(i) + ".json",
                       R"({"name": "Scene_)" + std::to_string(i) + R"("})");
        SceneManager::LoadSceneNow("Start");
    }
    StartLoading* Launch() {
        Node::Create("ConfigInit")->AddComponent<ConfigInit>();
        Node::Create("LocalInit")->AddComponent<LocalInit>();
        return Node::Create("StartLoading")->AddComponent<StartLoading>();
    }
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
    Ref<StartLoading> ref(start);
    ASSERT_TRUE(FramesUntil([&] { return ref && ref->node()->GetComponent<StartNormal>(); }));
    EXPECT_FLOAT_EQ(ref->progressTarget(), 0.6f);
    EXPECT_EQ(ref->progress.text, "...");

    ASSERT_TRUE(FramesUntil([&] { return InGame(); }));
    EXPECT_EQ(AreaManager::CurrentArea(), 0);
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
    EXPECT_EQ(ConfigInit::Instance->TablePath("FishConfig", 3), "csv/3/FishConfig_3");
    EXPECT_FALSE(log.Contains("没有找到配置表", LogLevel::Error));
}

// The simulated run alone: the default path finds no tables component and stops at once, so every
// value the bar shows afterwards comes from AppLoading.
TEST_F(StartupTest, SimulatedRunFillsHalfTheBarThenLoads) {
    auto* start = Node::Create("Loader")->AddComponent<StartLoading>();
    Frames(30);  // the default path's tween is over
    EXPECT_EQ(start->requestedArea(), 0);
    Node::Create("ConfigInit")->AddComponent<ConfigInit>();
    Node::Create("LocalInit")->AddComponent<LocalInit>()->Init(nullptr);
    DataCenter::Instance().SetInt(StartLoading::kAreaIndexKey, 2);  // seen once the run asks for tables
    start->waitTime = 0.2f;
    start->progress.SetValue(0);
    start->StartRoutine(start->AppLoading());
    Ref<StartLoading> watched = start;
    std::vector<float> steps;
    double begin = Time::time(), full = -1, asked = -1;
    for (int i = 0; i < 120 && watched && asked < 0; ++i) {
        Frames(1);
        if (!watched) break;
        float v = watched->progress.value;
        if (steps.empty() ? v > 0 : v != steps.back()) steps.push_back(v);
        if (v >= 0.5f && full < 0) full = Time::time() - begin;
        if (watched->requestedArea() == 2) asked = Time::time() - begin;
    }
    // 0.5 s of nothing, then steps of 0.02 s of a 0.2 s run up to half the bar: ten, and one more that
    // clamps the float rest the tenth subtraction leaves.
    ASSERT_EQ(steps.size(), 11u);
    EXPECT_GE(full, 0.5 + 0.2);
    for (size_t i = 0; i < 10; ++i) EXPECT_NEAR(steps[i], 0.05f * (i + 1), 1e-4) << i;
    EXPECT_LT(steps[9], 0.5f);
    EXPECT_EQ(steps.back(), 0.5f);
    // The tables are asked for only after the bar is full, one more step later.
    EXPECT_GT(asked, full);
    EXPECT_LT(asked, full + 0.1);
}

TEST_F(StartupTest, GameSceneOpenedDirectlyGoesBackToTheStartScene) {
    SceneManager::LoadSceneNow("VavivudAzori");
    auto* guard = Node::FindInScenes("Guard")->GetComponent<GameCheck>();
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

// What the window decodes while its renderer starts: the scene's pictures and those of the templates it
// places (through templates placing templates), of a list of alternatives only the first; texts, sounds
// and names of missing files are not pictures.
TEST_F(StartupTest, PicturesOfASceneIncludeItsTemplatesAndTheFirstOfAlternatives) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)";
    for (const char* p :
         {"Image/back.svg", "Image/one.svg", "Image/two.svg", "Image/panel.svg", "Image/knob.svg"})
        WriteAsset(p, svg);
    WriteAsset("sound/click.wav", "RIFF");
    WriteAsset("prefab/ui/Panel.json",
               R"({"name": "Panel", "components": [{"type": "Image", "sprite": "Image/panel"}],
                   "children": [{"prefab": "prefab/ui/Knob"}]})");
    WriteAsset("prefab/ui/Knob.json",
               R"({"name": "Knob", "components": [{"type": "Image", "sprite": "Image/knob"}]})");
    WriteAsset("scenes/Menu.json", R"({"roots": [
        {"name": "Back", "components": [{"type": "Image", "sprite": "Image/back"}]},
        {"name": "Text", "components": [{"type": "Label", "text": "Image/back is a picture"}]},
        {"name": "Loading", "components": [{"type": "Stages", "sprites": ["Image/one", "Image/two"]}]},
        {"name": "Sound", "components": [{"type": "Click", "clip": "sound/click"}]},
        {"name": "Gone", "components": [{"type": "Image", "sprite": "Image/missing"}]},
        {"prefab": "prefab/ui/Panel"}, {"prefab": "prefab/ui/Panel"}]})");
    EXPECT_EQ(StartLoading::PicturesOfScene("scenes/Menu"),
              (std::vector<std::string>{"Image/back", "Image/one", "Image/panel", "Image/knob"}));
    EXPECT_TRUE(StartLoading::PicturesOfScene("scenes/None").empty());
}

}  // namespace
}  // namespace tl
