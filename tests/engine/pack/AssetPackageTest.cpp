/*
 * Tests asset packages in two stages: first the archive itself, built in memory from name and
 * content pairs and opened again from its bytes, then a package laid over the assets folder
 * through AssetStore. The overlay is reached through callbacks that borrow the package, so the
 * package must outlive every lookup. Overlay and fallback switch are shared static state, which
 * the tests have to put back.
 */
#include <gtest/gtest.h>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/pack/AssetPackage.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

// Uses EXPECT because ASSERT cannot return from a function with a result. A failed build is
// recorded with its message and yields empty bytes, which OpenBytes refuses, so the caller's own
// check stops the test.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string error;
    auto bytes = AssetPackage::Build(entries, &error);
    EXPECT_TRUE(bytes) << error;
    return bytes.value_or("");
}

TEST(AssetPackage, ReadsEntriesByNameIgnoringCase) {
    auto pkg = AssetPackage::OpenBytes(Zip({{"Image/hook/yugou_1.svg", "<svg/>"}, {"csv/empty.csv", ""}}));
    ASSERT_TRUE(pkg);
    EXPECT_EQ(pkg->Names(), (std::vector<std::string>{"Image/hook/yugou_1.svg", "csv/empty.csv"}));
    EXPECT_EQ(pkg->Read("image/HOOK/yugou_1.SVG"), "<svg/>");
    EXPECT_EQ(pkg->Read("csv/empty.csv"), "");
    EXPECT_FALSE(pkg->Read("Image/hook/yugou_2.svg"));
    EXPECT_FALSE(pkg->Has("Image/hook"));
}

// Nothing that differs between two calls may enter the archive.
TEST(AssetPackage, EqualInputsGiveEqualBytes) { EXPECT_EQ(Zip({{"a/b.txt", "x"}}), Zip({{"a/b.txt", "x"}})); }

// Unacceptable names are dropped one by one: building and opening still succeed, and the one good
// entry survives beside them.
TEST(AssetPackage, LeavesOutNamesThatAreNotPlainRelativePaths) {
    auto pkg = AssetPackage::OpenBytes(Zip({{"../evil.txt", "1"},
                                            {"/etc/x", "2"},
                                            {"a/./b.txt", "3"},
                                            {"a\\b.txt", "4"},
                                            {"dir/", ""},
                                            {"ok/c.txt", "5"}}));
    ASSERT_TRUE(pkg);
    EXPECT_EQ(pkg->Names(), std::vector<std::string>{"ok/c.txt"});
}

TEST(AssetPackage, RefusesBytesThatAreNotAnArchive) {
    auto good = Zip({{"a/b.txt", std::string(5000, 'q')}});
    std::string error;
    // A zip keeps its central directory at the end, so the half archive has lost the index needed
    // to find entries.
    for (const std::string& bad :
         {std::string(), std::string("not a zip"), good.substr(0, good.size() / 2)}) {
        // Without this, the message from the previous round would satisfy the check below.
        error.clear();
        EXPECT_FALSE(AssetPackage::OpenBytes(bad, &error)) << bad.size();
        EXPECT_FALSE(error.empty());
    }
}

TEST(AssetPackage, DamagedEntryReadsAsMissing) {
    std::string content(4000, 'z');
    // The local header takes 30 bytes and the name 7, so with no extra field the data starts at
    // offset 37 and byte 40 is its fourth.
    auto bytes = Zip({{"a/b.txt", content}});
    // Flip a byte inside the compressed data (past the local header): the CRC no longer matches.
    bytes[40] = char(bytes[40] ^ 0x55);
    auto pkg = AssetPackage::OpenBytes(bytes);
    // Refusing the whole archive is accepted too; what must not happen is the original content
    // coming back as if intact.
    if (pkg) {
        EXPECT_NE(pkg->Read("a/b.txt"), content);
    }
}

class AssetStoreOverlay : public test::EngineTest {
protected:
    void TearDown() override {
        // The test body's package is already destroyed here while the callbacks still hold its raw
        // pointer, so they go before the base class tears down.
        AssetStore::SetOverlay({}, {});
        test::EngineTest::TearDown();
    }
};

TEST_F(AssetStoreOverlay, ServesOverlayFilesBeforeTheAssetsFolder) {
    WriteAsset("csv/a.csv", "disk");
    WriteAsset("csv/b.csv", "disk b");
    auto pkg = AssetPackage::OpenBytes(Zip({{"csv/a.csv", "packed"}, {"prefab/new.json", "{}"}}));
    AssetPackage* p = pkg.get();
    AssetStore::SetOverlay([p](std::string_view n) { return p->Has(n); },
                           [p](std::string_view n) { return p->Read(n); });
    EXPECT_EQ(AssetStore::ReadText("csv/a"), "packed");
    EXPECT_EQ(AssetStore::ReadText("csv/b"), "disk b");
    // A file that exists only in the package resolves like one on disk, extension included.
    EXPECT_EQ(AssetStore::Resolve("prefab/new"), "prefab/new.json");
    EXPECT_EQ(AssetStore::Resolve("csv/b", {".csv"}), "csv/b.csv");
    EXPECT_FALSE(AssetStore::Exists("csv/c"));
    // The same name now reads from disk, so the packed text must not have been kept from the
    // earlier read.
    AssetStore::SetOverlay({}, {});
    EXPECT_EQ(AssetStore::ReadText("csv/a"), "disk");
}

// A package's copy that does not load must not take away the shipped one: pictures, prefabs, scenes and
// texts judged by their kind's rules each fall back, with an error naming the package and the file.
TEST_F(AssetStoreOverlay, APackagesCopyThatDoesNotLoadGivesWayToTheShippedOne) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"/>)";
    WriteAsset("Image/a.svg", svg);
    // A PNG that reads as one by its header and chunks but whose data does not decode (its compressed
    // data names no known compression): a package's copy is decoded when loaded, so it gives way there
    // too.
    const std::string png(
        "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x04\x00\x00\x00\x04\x08\x02\x00\x00\x00\x26\x93"
        "\x09\x29\x00\x00\x00\x10IDAT\x08\xd7\x63\xfc\xcf\x80\x00\x4c\x0c\x44\x71\x00\x33\xd1\x01\x07\xf1"
        "\xed\x50\x22\x00\x00\x00\x00IEND\xae\x42\x60\x82",
        73);
    std::string garbled = png;
    // The signature takes 8 bytes and IHDR 25, then IDAT's length and type 8 more, so offset 41 is
    // the first byte of the zlib stream. Its low four bits name the method: 8 is deflate, 7 is not
    // defined.
    garbled[41] = 0x07;
    WriteAsset("Image/b.png", png);
    WriteAsset("prefab/p.json", R"({"name": "Shipped"})");
    WriteAsset("scenes/S.json", R"({"roots": [{"name": "ShippedRoot"}]})");
    WriteAsset("csv/t.csv", "good");
    // All but Image/new.svg have a sound shipped copy on disk, so that one alone has nothing to
    // fall back to.
    auto pkg = AssetPackage::OpenBytes(Zip({{"Image/a.svg", "not a picture"},
                                            {"Image/b.png", garbled},
                                            {"Image/new.svg", "not a picture either"},
                                            {"prefab/p.json", R"({"name": "MainView", broken)"},
                                            {"scenes/S.json", R"({"roots": [)"},
                                            {"csv/t.csv", "bad"}}));
    AssetPackage* p = pkg.get();
    // The third callback supplies the package name that the error messages checked below must
    // contain.
    AssetStore::SetOverlay([p](std::string_view n) { return p->Has(n); },
                           [p](std::string_view n) { return p->Read(n); },
                           [](std::string_view) { return std::string("ui"); });
    // A rule returns an empty string to accept the text, or the reason for refusing it, which ends
    // up in the logged error.
    auto rules = [](std::string_view text) { return text == "bad" ? std::string("it says bad") : ""; };
    {
        LogCapture log;
        auto tex = Texture::Load("Image/a");
        ASSERT_TRUE(tex);
        EXPECT_EQ(tex->width(), 8);
        EXPECT_TRUE(tex->shipped());
        EXPECT_TRUE(log.Contains("资源包ui中的Image/a.svg无法加载", LogLevel::Error));
        auto png = Texture::Load("Image/b");
        ASSERT_TRUE(png);
        EXPECT_TRUE(png->shipped());
        EXPECT_TRUE(log.Contains("资源包ui中的Image/b.png无法加载", LogLevel::Error));
        EXPECT_EQ(png->GetPixel(1, 1).R8(), 255) << "the shipped copy's pixels";
        Node* t = AssetStore::LoadTemplate("prefab/p");
        ASSERT_TRUE(t);
        EXPECT_EQ(t->name, "Shipped");
        EXPECT_TRUE(log.Contains("资源包ui中的prefab/p.json无法加载", LogLevel::Error));
        ASSERT_TRUE(SceneManager::LoadSceneNow("S"));
        EXPECT_TRUE(SceneManager::ActiveScene().root()->Find("ShippedRoot"));
        EXPECT_EQ(AssetStore::ReadText("csv/t", rules), "good");
        EXPECT_TRUE(log.Contains("csv/t.csv无法加载（it says bad）", LogLevel::Error));
        EXPECT_EQ(AssetStore::ReadText("csv/t"), "bad");  // no rules given: the package's text stands
        // A file the game did not ship stays missing, as any missing file.
        EXPECT_FALSE(Texture::Load("Image/new"));
        EXPECT_TRUE(log.Contains("Image/new.svg无法加载", LogLevel::Error));
    }
    // The content check judges the update without the safety net.
    AssetStore::ClearTemplates();
    // With the fallback off, the prefab and text that gave way to shipped copies above must now
    // come back empty. Templates are cleared first so the prefab already loaded cannot answer.
    AssetStore::SetShippedFallback(false);
    LogCapture quiet;
    EXPECT_FALSE(AssetStore::LoadTemplate("prefab/p"));
    EXPECT_FALSE(AssetStore::ReadText("csv/t", rules));
    // TearDown resets only the overlay, so the switch is restored here; a failed EXPECT above does
    // not leave the test early.
    AssetStore::SetShippedFallback(true);
}

}  // namespace
}  // namespace tl
