#pragma once
// A fresh world per test: scenes, routines and the clock are reset afterwards, and an optional
// temporary resource store holds the files a test writes.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/AssetStore.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace tl::test {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        const char* run = std::getenv("TL_TEST_RUN");  // unique to this run (see TestMain)
        assets_ = std::filesystem::temp_directory_path() /
                  ("tl-assets-" + (run ? std::string(run) : std::to_string(::getpid())) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(assets_);
        std::filesystem::create_directories(assets_);
        previousRoot_ = AssetStore::Root();
        AssetStore::SetRoot(assets_);
    }
    void TearDown() override {
        World::Shutdown();
        Time::Reset();
        AssetStore::SetRoot(previousRoot_);
        std::filesystem::remove_all(assets_);
    }
    // Writes a file into the test's resource store.
    void WriteAsset(const std::string& relPath, const std::string& text) {
        auto p = assets_ / relPath;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    void Frames(int n) { World::RunFrames(n, 1.f / 60.f); }

    std::filesystem::path assets_;
    std::filesystem::path previousRoot_;
};

}  // namespace tl::test
