#pragma once
// The game's real tables and language table, a private data folder and a small resource store of the
// test's own (scenes and area objects written by the test). Shared by the core, screens and fishing
// suites.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "config/ConfigInit.h"
#include "core/AreaManager.h"
#include "core/GameStatus.h"
#include "data/DataCenter.h"
#include "data/GameData.h"
#include "data/ServerAsk.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SourceTree.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "localization/LocalInit.h"
#include "support/EngineFixture.h"

namespace tl::test {

inline std::string GameAssets() {
    const char* env = std::getenv("TL_ASSETS");
    return env && *env ? std::string(env) : tl::SourceTree::Assets().string();
}

inline std::optional<std::string> GameText(const std::string& path) {
    for (const char* ext : {".csv", ".txt", ""})
        if (Files::Exists(GameAssets() + "/" + path + ext))
            return Files::Read(GameAssets() + "/" + path + ext);
    return std::nullopt;
}

class GameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir_ = std::string(std::getenv("TL_DATA_DIR")) + "/game-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir_);
        DataFolder::SetOverride(dir_);
        Preferences::Single().DeleteAll();
        ConfigInit::textSource = GameText;
        LocalInit::textSource = GameText;
        AreaManager::SetCurrentArea(0);
        GameData::Single() = GameData{};
        ServerAsk::Single().SetOpenId("local");
    }
    void TearDown() override {
        EngineTest::TearDown();
        ConfigInit::textSource = nullptr;
        LocalInit::textSource = nullptr;
        Preferences::Single().DeleteAll();
        GameData::Single() = GameData{};
        AreaManager::SetCurrentArea(0);
        DataFolder::SetOverride("");
        std::filesystem::remove_all(dir_);
    }
    // Table loader and language table as the start scene has them, loaded at once for `area`.
    void LoadTables(int area) {
        AreaManager::SetCurrentArea(area);
        config = Node::Create("ConfigInit")->AddComponent<ConfigInit>();
        config->LoadNow(area);
        local = Node::Create("LocalInit")->AddComponent<LocalInit>();
        local->Init(nullptr);
    }
    // Tables plus both save records, as after the local login.
    void LoadGame(int area) {
        LoadTables(area);
        GameData::Single().LoadDataUnion("");
        GameData::Single().LoadDataMap("");
    }
    // Runs frames until pred holds (at most `limit` frames); false when it never did.
    template <class Pred>
    bool FramesUntil(Pred pred, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            Frames(1);
        }
        return pred();
    }

    ConfigInit* config = nullptr;
    LocalInit* local = nullptr;
    std::string dir_;
};

}  // namespace tl::test
