/*
 * Checks the registry of opened asset packages: how packages are registered, how an asset is found
 * in them, and how they take the place of shipped files. Small packages are built in memory and
 * registered under a name, then asked for sprites, texts and nodes. The registry is shared by all
 * tests, so it is emptied after each one. Picture widths serve as markers that show which copy of
 * a file answered.
 */
#include "hotfix/AssetsbundleManager.h"

#include <gtest/gtest.h>

#include "engine/core/AssetStore.h"
#include "engine/core/Node.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

// The text lives in one static string, so the returned pointer is good only until the next call;
// callers must copy it at once, as the string pairs passed to Package do.
const char* kSvg(int w) {
    static std::string s;
    s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
        "\" height=\"4\"><rect width=\"" + std::to_string(w) + "\" height=\"4\" fill=\"#f00\"/></svg>";
    return s.c_str();
}

// Returns null when building fails, and a null package is not registered, so a failure here shows
// up as an empty look-up.
std::unique_ptr<AssetPackage> Package(const std::vector<std::pair<std::string, std::string>>& entries) {
    auto bytes = AssetPackage::Build(entries);
    return bytes ? AssetPackage::OpenBytes(*bytes) : nullptr;
}

class Bundles : public test::EngineTest {
protected:
    void TearDown() override {
        // Cleared before the base class tears down, since registered packages would otherwise
        // outlive the test and answer look-ups in the next one.
        AssetsbundleManager::ClearBundle();
        test::EngineTest::TearDown();
    }
};

TEST_F(Bundles, FirstRegistrationUnderANameStaysAndLookUpsIgnoreCase) {
    AssetsbundleManager::AddBundle("UI", Package({{"ui/a.txt", "first"}}));
    AssetsbundleManager::AddBundle("ui", Package({{"ui/a.txt", "second"}}));
    AssetsbundleManager::AddBundle("empty", nullptr);
    // "UI" and "ui" are one name and the null package does not count, which leaves one of three.
    EXPECT_EQ(AssetsbundleManager::Count(), 1u);
    ASSERT_TRUE(AssetsbundleManager::GetAssetBundle("Ui"));
    EXPECT_EQ(AssetsbundleManager::GetAssetBundle("Ui")->Read("ui/a.txt"), "first");
    EXPECT_EQ(AssetsbundleManager::GetTextAssets("Ui", "A"), "first");
    EXPECT_FALSE(AssetsbundleManager::GetAssetBundle("image"));
}

TEST_F(Bundles, AssetLookUpTakesThePackageBeforeTheFirstSlashAndTheNameAfterTheLast) {
    AssetsbundleManager::AddBundle("ui", Package({{"ui/icons/Coin.svg", kSvg(6)},
                                                  {"ui/prefab/box.json", R"({"name":"box"})"},
                                                  {"ui/notes/coin.txt", "a text, not a picture"}}));
    // "ui/icons" gives package ui and "Textures/Coin" gives the name Coin; the folders in between
    // play no part. The kind of asset asked for decides between Coin.svg and coin.txt.
    auto coin = AssetsbundleManager::GetSprite("ui/icons", "Textures/Coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->texture->width(), 6);
    EXPECT_EQ(AssetsbundleManager::GetTextAssets("UI/whatever", "coin"), "a text, not a picture");
    Node* box = AssetsbundleManager::GetObject("ui", "prefab/Box");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->name, "box");
    EXPECT_FALSE(AssetsbundleManager::GetSprite("image/icons", "coin"));
    EXPECT_FALSE(AssetsbundleManager::GetAudioClip("ui", "coin"));
    EXPECT_EQ(AssetsbundleManager::GetTextAssets("ui", "missing"), "");

    AssetsbundleManager::ClearBundle();
    // Clearing also ends sprites already handed out: the reference stays valid to hold, but
    // alive() turns false.
    EXPECT_FALSE(coin->alive());
    EXPECT_FALSE(AssetsbundleManager::GetSprite("ui/icons", "Textures/Coin"));
    EXPECT_FALSE(AssetsbundleManager::GetObject("ui", "box"));
    EXPECT_EQ(AssetsbundleManager::GetTextAssets("ui", "coin"), "");
    EXPECT_FALSE(AssetsbundleManager::GetAssetBundle("ui"));
}

TEST_F(Bundles, RegisteredPackagesReplaceShippedFilesInTheAssetStore) {
    WriteAsset("Image/icon.svg", kSvg(2));
    WriteAsset("csv/area.csv", "id,depth\r\n1,10\r\n");
    AssetsbundleManager::AddBundle("image", Package({{"Image/icon.svg", kSvg(8)}}));
    AssetsbundleManager::AddBundle(
        "csv", Package({{"csv/area.csv", "id,depth\r\n1,99\r\n"}, {"Image/icon.svg", kSvg(3)}}));
    auto icon = Sprite::Load("Image/icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->texture->width(), 8);  // the earlier package answers for a file both hold
    EXPECT_EQ(AssetStore::ReadText("csv/area"), "id,depth\r\n1,99\r\n");

    AssetsbundleManager::ClearBundle();
    EXPECT_EQ(AssetStore::ReadText("csv/area"), "id,depth\r\n1,10\r\n");
}

TEST_F(Bundles, EditorPathFindsAFileByNameUnderHotFixAssets) {
    WriteAsset("HotFixAssets/ui/icons/Coin.svg", kSvg(1));
    WriteAsset("HotFixAssets/ui/icons/Coin.svg.meta", "{}");
    // The .meta file beside the picture also matches the name, and it must not be the one
    // returned.
    EXPECT_EQ(AssetsbundleManager::GetEditorPath("ui", "coin"), "Assets/HotFixAssets/ui/icons/Coin.svg");
    EXPECT_EQ(AssetsbundleManager::GetEditorPath("ui", "gem"), "");
    EXPECT_EQ(AssetsbundleManager::GetEditorPath("sound", "coin"), "");
}

}  // namespace
}  // namespace tl
