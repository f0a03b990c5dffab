#include "hotfix/AssetsPacker.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/crypto/Hash.h"
#include "engine/io/Files.h"
#include "engine/pack/AssetPackage.h"
#include "hotfix/AppConst.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

using Plan = std::map<std::string, std::vector<std::string>>;

TEST(AssetsPackerPlan, GroupsByTopFolderOrByTheLayout) {
    const std::vector<std::string> files = {".hidden",          "Image/.DS_Store",     "Image/hook/a.svg",
                                            "Image/ui/b.svg",   "Image/ui/b.svg.meta", "csv/area0/fish.csv",
                                            "pack-layout.json", "prefab/ui/Main.json"};
    struct Case {
        const char* what;
        const char* layout;
        Plan want;
    };
    const Case cases[] = {
        {"no layout",
         "",
         {{"Image", {"Image/hook/a.svg", "Image/ui/b.svg", "Image/ui/b.svg.meta"}},
          {"csv", {"csv/area0/fish.csv"}},
          {"prefab", {"prefab/ui/Main.json"}}}},
        {"first entry that covers a file wins; a folder prefix is a whole folder",
         R"({"ui": ["prefab/ui/", "Image/ui"], "all": ["Image", "csv/area0/fish.csv"], "x": ["Image/u"]})",
         {{"ui", {"Image/ui/b.svg", "Image/ui/b.svg.meta", "prefab/ui/Main.json"}},
          {"all", {"Image/hook/a.svg", "csv/area0/fish.csv"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto plan = AssetsPacker::Plan(files, c.layout, &error);
        ASSERT_TRUE(plan) << error;
        EXPECT_EQ(*plan, c.want);
    }
}

TEST(AssetsPackerPlan, RefusesWhatPlayersCouldNotLoad) {
    struct Case {
        std::vector<std::string> files;
        const char* layout;
        const char* error;
    };
    const Case cases[] = {
        {{"loose.png"}, "", "directly in the source folder"},
        {{"UI/a.svg", "ui/b.svg"}, "", "differ only in case"},
        {{"Image/a.svg"}, R"({"../up": ["Image"]})", "cannot be a package name"},
        {{"Image/a.svg"}, R"({"ui": "Image"})", "should be a list"},
        {{"Image/a.svg"}, "[1]", "pack-layout.json"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AssetsPacker::Plan(c.files, c.layout, &error)) << c.error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

class AssetsPack : public test::EngineTest {
protected:
    std::string Src() const { return (assets_ / "src").string(); }
    std::string Out() const { return (assets_ / "site").string(); }
    int Pack(const std::string& platform = "Other") {
        std::ostringstream out, err;
        int rc = AssetsPacker::Pack(Src(), Out(), platform, out, err);
        errors = err.str();
        return rc;
    }
    FileMap Manifest() {
        auto map = AppConst::ParseFileMap(Files::Read(Out() + "/Other/files.json").value_or(""));
        EXPECT_TRUE(map);
        return map.value_or(FileMap{});
    }
    std::string errors;
};

TEST_F(AssetsPack, ManifestMatchesThePackagesAndUnchangedPackagesKeepTheirNames) {
    WriteAsset("src/Image/hook/yugou_1.svg", "<svg/>");
    WriteAsset("src/csv/area0/fish.csv", "id\r\n1\r\n");
    ASSERT_EQ(Pack(), 0) << errors;
    FileMap first = Manifest();
    EXPECT_EQ(first.count, 2);
    EXPECT_EQ(first.extension, ".zip");
    ASSERT_EQ(first.fileList.size(), 2u);
    for (const auto& f : first.fileList) {
        auto bytes = Files::Read(Out() + "/Other/" + AppConst::PackageFileName(f, ".zip"));
        ASSERT_TRUE(bytes) << f.name;
        EXPECT_EQ(Hash::Md5Hex(*bytes), f.md5);
        EXPECT_EQ(int64_t(bytes->size()), f.size);
    }
    auto csv =
        AssetPackage::OpenFile(Out() + "/Other/" + AppConst::PackageFileName(first.fileList[1], ".zip"));
    ASSERT_TRUE(csv);
    EXPECT_EQ(csv->Read("csv/area0/fish.csv"), "id\r\n1\r\n");  // bytes exact, CRLF kept

    WriteAsset("src/csv/area0/fish.csv", "id\r\n2\r\n");
    ASSERT_EQ(Pack(), 0) << errors;
    FileMap second = Manifest();
    EXPECT_EQ(second.fileList[0].md5, first.fileList[0].md5);  // Image untouched: nothing to download
    EXPECT_NE(second.fileList[1].md5, first.fileList[1].md5);
    EXPECT_TRUE(Files::Exists(Out() + "/Other/" + AppConst::PackageFileName(first.fileList[1], ".zip")));
}

TEST_F(AssetsPack, BadInputFailsWithAReasonAndWritesNoManifest) {
    EXPECT_EQ(Pack(), 1);
    EXPECT_NE(errors.find("not a folder"), std::string::npos) << errors;
    WriteAsset("src/Image/a.svg", "<svg/>");
    EXPECT_EQ(Pack("../up"), 1);
    EXPECT_NE(errors.find("platform"), std::string::npos) << errors;
    WriteAsset("src/stray.txt", "x");
    EXPECT_EQ(Pack(), 1);
    EXPECT_NE(errors.find("stray.txt"), std::string::npos) << errors;
    EXPECT_FALSE(Files::Exists(Out() + "/Other/files.json"));
}

}  // namespace
}  // namespace tl
