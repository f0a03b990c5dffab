/*
 * Gives a test both table loaders live, fed from the fixture folder instead of the game's own
 * tables. SetUp installs FixtureText as the text source of both classes before it creates and
 * loads them, and TearDown takes it away again. SetNow can then pin the clock for one test.
 */
#pragma once
// Small fixture tables (tests/fixtures/data) loaded into a live ConfigInit and LocalInit.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigInit.h"
#include "core/AreaManager.h"
#include "data/DataCenter.h"
#include "engine/core/Clock.h"
#include "engine/core/Node.h"
#include "engine/core/SourceTree.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "localization/LocalInit.h"
#include "support/EngineFixture.h"

namespace tl::test {

inline std::string FixtureRoot() { return (tl::SourceTree::Root() / "tests/fixtures/data/").string(); }

inline std::optional<std::string> FixtureText(const std::string& path) {
    // The order decides: for a path with both files, the .csv is read and the .txt ignored.
    for (const char* ext : {".csv", ".txt"})
        if (Files::Exists(FixtureRoot() + path + ext)) return Files::Read(FixtureRoot() + path + ext);
    return std::nullopt;
}

// Fixes the clock at a local time (UTC offset 0), e.g. "2024-06-09T10:00:00".
inline void SetNow(const std::string& iso) {
    Clock::SetUtcOffsetMinutes(0);
    // The parsed time is dereferenced unchecked, so iso must be well formed and carry no zone of
    // its own, as the Z is added here.
    Clock::SetFixed(*Clock::ParseIso(iso + "Z"));
}

class TablesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        setenv("LC_ALL", "en_US.UTF-8", 1);
        Preferences::Single().DeleteAll();
        ConfigInit::textSource = FixtureText;
        LocalInit::textSource = FixtureText;
        AreaManager::SetCurrentArea(1);
        config = Node::Create("ConfigInit")->AddComponent<ConfigInit>();
        config->LoadNow(1);
        local = Node::Create("LocalInit")->AddComponent<LocalInit>();
        local->Init(nullptr);
    }
    // Text sources, clock and preferences are static or shared and outlive the test, so each is
    // put back here.
    void TearDown() override {
        ConfigInit::textSource = nullptr;
        LocalInit::textSource = nullptr;
        Clock::ClearFixed();
        Clock::SetUtcOffsetMinutes(std::nullopt);
        unsetenv("LC_ALL");
        Preferences::Single().DeleteAll();
        EngineTest::TearDown();
    }
    ConfigInit* config = nullptr;
    LocalInit* local = nullptr;
};

}  // namespace tl::test
