/*
 * Checks how a source folder becomes downloadable packages and a files.json manifest, from the
 * pure grouping step up to the command a publisher runs. Grouping is tested on plain lists of
 * paths, then packing on a temporary folder, where the manifest is read back and compared with the
 * package files. The command tests start the real program in a separate process, lay a small
 * update over the shipped assets and expect either a named error with no output folder or the same
 * bytes the packer gives by itself.
 */
#include "hotfix/AssetsPacker.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fmt/format.h>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/crypto/Hash.h"
#include "engine/io/Files.h"
#include "engine/pack/AssetPackage.h"
#include "frame/TableText.h"
#include "hotfix/AppConst.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

using Plan = std::map<std::string, std::vector<std::string>>;

// Both cases share one file list. Names starting with a dot and pack-layout.json itself go into no
// package, while a .meta file is packed like any other. Without a layout the top folder names the
// package. With one, Image/ui/b.svg goes to "ui" although "all" lists Image too, because "ui"
// comes first; Image/hook/a.svg is left for "all". "x" ends up with no file, so the plan has no
// such package.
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

// Each case must fail with a message holding the given piece of text. UI and ui are refused
// together because packages are looked up without regard to case, so a player could reach only one
// of them. The last layout is valid JSON but not an object, and its error names the layout file.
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

// Packs assets_/src into assets_/site by calling the packer directly. Nothing creates the source
// folder up front; it appears with the first WriteAsset under "src/".
class AssetsPack : public test::EngineTest {
protected:
    std::string Src() const { return (assets_ / "src").string(); }
    std::string Out() const { return (assets_ / "site").string(); }
    // Keeps the error text in `errors` for the assertion messages and drops the normal output. The
    // platform becomes a folder under the output, which is why the other helpers read from
    // "/Other/".
    int Pack(const std::string& platform = "Other") {
        std::ostringstream out, err;
        int rc = AssetsPacker::Pack(Src(), Out(), platform, out, err);
        errors = err.str();
        return rc;
    }
    // An absent or unreadable manifest marks the test as failed but still returns an empty
    // FileMap, so a caller must check the size of fileList before indexing it.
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
    // The md5 and size in the manifest describe the package file as a whole, not the assets inside
    // it, so they can be compared with the downloaded bytes directly.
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

    // The second pack goes into the same output folder, with one digit changed in one package.
    WriteAsset("src/csv/area0/fish.csv", "id\r\n2\r\n");
    ASSERT_EQ(Pack(), 0) << errors;
    FileMap second = Manifest();
    EXPECT_EQ(second.fileList[0].md5, first.fileList[0].md5);  // Image untouched: nothing to download
    EXPECT_NE(second.fileList[1].md5, first.fileList[1].md5);
    // The earlier csv package is still there after the second run, so a player who holds the first
    // manifest can go on downloading from it.
    EXPECT_TRUE(Files::Exists(Out() + "/Other/" + AppConst::PackageFileName(first.fileList[1], ".zip")));
}

TEST_F(AssetsPack, BadInputFailsWithAReasonAndWritesNoManifest) {
    // This call has to come before the first WriteAsset, as it relies on the source folder not
    // existing yet. The next two calls each add one fault, and the manifest is looked for only
    // after all three.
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

// "tidelorn assets pack" as a publisher runs it: the update laid over the shipped assets must pass the
// content check, or nothing is written.
class AssetsPackCommand : public test::EngineTest {
protected:
    // This root is passed to --assets and also supplies the tables that the cases alter, so an
    // altered table differs from the shipped one in a single place.
    std::string Shipped() const { return previousRoot_.string(); }
    std::string Dir(const std::string& name) const { return (assets_ / name).string(); }
    // The program's exit code; its error output in `errors`.
    int Run(const std::string& src, const std::string& out) {
        // Both data variables point into the test's own folder, which keeps the program away from
        // the user's saved data. The two output streams go to files because std::system returns no
        // text.
        std::string cmd = "TL_DATA_DIR='" + Dir("data") + "' XDG_DATA_HOME='" + Dir("data") + "' '" +
                          TL_PROGRAM + "' assets pack '" + src + "' '" + out +
                          "' --platform Other --assets '" + Shipped() + "' >'" + Dir("stdout") + "' 2>'" +
                          Dir("stderr") + "'";
        int status = std::system(cmd.c_str());
        errors = Files::Read(Dir("stderr")).value_or("");
        // std::system gives a wait status, not an exit code. A program ended by a signal yields
        // -1, which matches neither the 0 nor the 1 that the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void WriteSource(const std::string& src, const std::string& file, const std::string& bytes) {
        WriteAsset(src + "/" + file, bytes);
    }
    std::string ShippedFile(const std::string& file) const {
        return Files::Read(Shipped() + "/" + file).value_or("");
    }
    std::string errors;
};

// The text with cell `column` (from 0) of line `line` (header = 1) of a CRLF table replaced.
std::string WithCell(std::string table, int line, size_t column, const std::string& text) {
    // Lines count from 1 and columns from 0, while the program's messages count both from 1:
    // WithCell(table, 3, 2, "two") changes lines[2], cells[2] and is reported as row 3, column 3.
    // A position outside the table throws through at(). Cells are joined with plain commas and no
    // quoting, so the text must not contain a comma.
    auto lines = TableText::Lines(table);
    auto cells = TableText::Cells(lines.at(size_t(line - 1)));
    cells.at(column) = text;
    std::string joined;
    for (size_t i = 0; i < cells.size(); ++i) joined += (i ? "," : "") + cells[i];
    lines[size_t(line - 1)] = joined;
    table.clear();
    for (size_t i = 0; i < lines.size(); ++i) table += (i ? "\r\n" : "") + lines[i];
    return table;
}

// The CRLF that ends line `line` (header = 1) made a bare LF.
std::string WithBareLineFeed(std::string table, int line) {
    size_t at = 0;
    for (int i = 0; i < line; ++i) at = table.find("\r\n", i ? at + 2 : 0);
    table.erase(at, 1);
    return table;
}

TEST_F(AssetsPackCommand, RefusesAnUpdateThatBreaksTheContentNamingTheFileAndWritesNothing) {
    // The width is left open so that 9000 is the only thing wrong with the picture; the good
    // update below uses the same drawing at 128. A format string held in a variable needs
    // fmt::runtime, because fmt checks literals at compile time.
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="128"><rect width="128" height="128" fill="#f0f"/></svg>)";
    struct Case {
        const char* what;
        std::string file, bytes;
        const char* expect;
    };
    // Positions in the expected messages count from 1, header included. In the JSON case column 22
    // is the b of `broken`, the first character that cannot stand there. The language case stops
    // after "row " because the number depends on how long the shipped file is.
    const Case cases[] = {
        {"a prefab that is not JSON", "prefab/ui/MainView.json", R"({"name": "MainView", broken)",
         "prefab/ui/MainView.json: line 1, column 22: not valid JSON"},
        {"a bare LF inside a CRLF table", "csv/0/RodConfig_0.csv",
         WithBareLineFeed(ShippedFile("csv/0/RodConfig_0.csv"), 4),
         "csv/0/RodConfig_0.csv: row 4, column 6 (price): a line feed without its carriage return"},
        {"a number column holding text", "csv/0/HookConfig_0.csv",
         WithCell(ShippedFile("csv/0/HookConfig_0.csv"), 3, 2, "two"),
         "csv/0/HookConfig_0.csv: row 3, column 3 (damage): \"two\" is not a number"},
        {"a language text that is not Base64", "LocalizationOrvo/languageData.txt",
         ShippedFile("LocalizationOrvo/languageData.txt") + "probe,5paw,not base64!\n",
         "LocalizationOrvo/languageData.txt: row "},
        {"a picture that is not a picture", "Image/ui/menu_shop.svg", "a shop button, in words",
         "Image/ui/menu_shop.svg: picture does not load (picture is not PNG, JPEG or SVG"},
        {"a picture 9000 pixels wide", "Image/ui/menu_shop.svg", fmt::format(fmt::runtime(svg), 9000),
         "Image/ui/menu_shop.svg: picture does not load (picture is too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The index of the case gives every case its own source folder (src-0, src-1 and so on),
        // so one broken file cannot make the next case fail. The output folder is shared on
        // purpose: it must not exist after any of them.
        std::string src = std::string("src-") + std::to_string(&c - cases);
        WriteSource(src, c.file, c.bytes);
        EXPECT_EQ(Run(Dir(src), Dir("site")), 1) << errors;
        EXPECT_NE(errors.find(c.expect), std::string::npos) << errors;
        EXPECT_NE(errors.find("nothing written"), std::string::npos) << errors;
        EXPECT_FALSE(std::filesystem::exists(Dir("site"))) << "something was written";
    }
}

// The content check may refuse an update but must not alter it. One picture and one table give two
// packages, and the program's result is compared with a direct packer call in name, md5, size and
// file bytes. Comparing by index also requires the same order.
TEST_F(AssetsPackCommand, AGoodUpdatePacksTheSameBytesAsThePackerAlone) {
    WriteSource(
        "src", "Image/ui/menu_shop.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128"><rect width="128" height="128" fill="#0f0"/></svg>)");
    WriteSource("src", "csv/0/HookConfig_0.csv", WithCell(ShippedFile("csv/0/HookConfig_0.csv"), 3, 3, "47"));
    ASSERT_EQ(Run(Dir("src"), Dir("site")), 0) << errors;
    std::ostringstream out, err;
    ASSERT_EQ(AssetsPacker::Pack(Dir("src"), Dir("plain"), "Other", out, err), 0) << err.str();
    auto checked = AppConst::ParseFileMap(Files::Read(Dir("site") + "/Other/files.json").value_or(""));
    auto plain = AppConst::ParseFileMap(Files::Read(Dir("plain") + "/Other/files.json").value_or(""));
    ASSERT_TRUE(checked && plain);
    ASSERT_EQ(checked->fileList.size(), 2u);
    ASSERT_EQ(checked->fileList.size(), plain->fileList.size());
    for (size_t i = 0; i < plain->fileList.size(); ++i) {
        const auto& a = checked->fileList[i];
        const auto& b = plain->fileList[i];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.md5, b.md5);
        EXPECT_EQ(a.size, b.size);
        std::string file = AppConst::PackageFileName(a, ".zip");
        EXPECT_EQ(Files::Read(Dir("site") + "/Other/" + file), Files::Read(Dir("plain") + "/Other/" + file));
    }
}

}  // namespace
}  // namespace tl
