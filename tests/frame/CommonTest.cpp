/*
 * Pins down the exact results of the Common helpers: number and time text, lenient parsing, hashes
 * and encodings, random picks, angles, files and device queries. The tests are independent calls
 * on one shared instance, with edge inputs next to ordinary ones. Bad input mostly gives a neutral
 * value such as 0 or an empty result, sometimes with a log line, while writing lines into a folder
 * that does not exist throws.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <glm/geometric.hpp>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "frame/Common.h"

namespace tl {
namespace {

// Held as const, so the tests reach just the const methods of Common.
const Common& common = Common::Single();

// The unit is chosen from the unrounded number, then one decimal is kept with halves rounded up
// and a trailing .0 dropped. So 999999 stays in K and becomes "1000K", and 1049 gives 1.049, then
// 1.0, then "1K". B starts at 100,000,000 and counts in that unit, which is why 150,000,000 reads
// "1.5B".
TEST(CommonTest, FormatMoney) {
    struct Case {
        int num;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{-5, "0"},
                                           {0, "0"},
                                           {999, "999"},
                                           {1000, "1K"},
                                           {1250, "1.3K"},
                                           {1500, "1.5K"},
                                           {1049, "1K"},
                                           {1050, "1.1K"},
                                           {999999, "1000K"},
                                           {1000000, "1M"},
                                           {2345678, "2.3M"},
                                           {99999999, "100M"},
                                           {100000000, "1B"},
                                           {150000000, "1.5B"},
                                           {INT_MAX, "21.5B"}}) {
        EXPECT_EQ(common.FormatMoney(c.num), c.text) << c.num;
    }
}

// Text that is not a whole number gives 0, so a caller cannot tell a bad cell from a real zero.
// "12.0" passes because its fraction is zero, while "12.5" is refused instead of being cut to 12.
// Brackets mean a negative number, as in accounting.
TEST(CommonTest, NumberParsingAsTables) {
    EXPECT_EQ(common.StringToInt(""), 0);
    EXPECT_EQ(common.StringToInt(" 42 "), 42);
    EXPECT_EQ(common.StringToInt("1,200"), 1200);
    EXPECT_EQ(common.StringToInt("12.0"), 12);
    EXPECT_EQ(common.StringToInt("12.5"), 0);
    EXPECT_EQ(common.StringToInt("abc"), 0);
    EXPECT_EQ(common.StringToFloat("1e3"), 1000.0f);
    EXPECT_EQ(common.StringToFloat("(2.5)"), -2.5f);
}

TEST(CommonTest, TimesAndDecimals) {
    // 90061 s is one day (86400) plus 3661 s, which is 1 h, 1 min and 1 s.
    EXPECT_EQ(common.FormatTime(90061), "01:01:01") << "the day is dropped";
    EXPECT_EQ(common.FormatTime(0), "00:00:00");
    EXPECT_EQ(common.FormatTime(-3), "00:00:00");
    EXPECT_EQ(common.FormatTime(3599), "00:59:59");
    EXPECT_EQ(common.DoubleToDecimal(3.14159), "3.14");
    EXPECT_EQ(common.DoubleToDecimal(2), "2.00");
    EXPECT_EQ(common.DoubleToDecimal(0.125), "0.13") << "halves away from zero";
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(common.DoubleToDecimal(-0.001), "0.00");
    // As a double, 1.005 lies slightly below 1.005 and would round to 1.00 directly. Going through
    // 15 significant digits restores the half, which then rounds away from zero.
    EXPECT_EQ(common.DoubleToDecimal(-1.005), "-1.01") << "15 significant digits first";
}

TEST(CommonTest, HashesAndBase64) {
    EXPECT_EQ(common.MD5(""), "");
    EXPECT_EQ(common.MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(common.SHA1("abc").size(), 40u);
    EXPECT_EQ(common.ToBase64(""), "");
    // This character is three bytes in UTF-8, which fill exactly four Base64 characters without
    // padding. The text is therefore encoded from its UTF-8 bytes.
    EXPECT_EQ(common.ToBase64("潮"), "5r2u");
    EXPECT_EQ(common.FromBase64("5r2u"), "潮");
    EXPECT_EQ(common.FromBase64("!!"), "");
    EXPECT_EQ(common.EscapeURL(""), "");
    // Form-style escaping: a space becomes "+", "é" becomes its two UTF-8 bytes in capital hex,
    // and "~" stays as it is.
    EXPECT_EQ(common.EscapeURL("a b&c=d/é~"), "a+b%26c%3Dd%2F%C3%A9~");
}

TEST(CommonTest, RandomCodesAndLists) {
    Random::Seed(7);
    EXPECT_EQ(common.GetRandomCode(0, 5), "");
    for (int i = 0; i < 50; ++i) {
        // The upper length is exclusive, so the codes have 3, 4 or 5 characters, drawn from
        // common.strs.
        std::string code = common.GetRandomCode(3, 6);
        EXPECT_GE(code.size(), 3u);
        EXPECT_LT(code.size(), 6u);
        EXPECT_EQ(code.find_first_not_of(common.strs), std::string::npos);
    }
    auto list = common.RandomList(10, 4);
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), 4u) << "distinct";
    // Asking for 9 out of 5 gives the numbers 0 to 4 instead of looping for more distinct ones.
    // Sets are compared because the order is random.
    auto all = common.RandomList(5, 9);
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), (std::set<int>{0, 1, 2, 3, 4}));
}

// Angles are signed degrees, positive counter-clockwise, so a quarter turn down is -90 and not
// 270. A zero vector has no direction and gives 0.
TEST(CommonTest, Angles) {
    EXPECT_NEAR(common.Angle360({1, 0, 0}, {0, 1, 5}), 90.0f, 1e-4) << "z of the vector is ignored";
    EXPECT_NEAR(common.Angle360({1, 0, 0}, {0, -1, 0}), -90.0f, 1e-4);
    EXPECT_EQ(common.Angle360({0, 0, 0}, {1, 0, 0}), 0.0f);
    auto p = common.GetAnglePoint(2, 90);
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    // The point lies on the circle of radius 3 around (1, 1), not inside it, so its distance from
    // the centre is checked and not its position.
    auto q = common.RandomPointOnCircleUnit({1, 1}, 3);
    EXPECT_NEAR(glm::length(q - glm::vec2(1, 1)), 3.0f, 1e-4);
}

TEST(CommonTest, FilesAndFolders) {
    // TL_DATA_DIR must be set in the environment, as its value is the start of the path. The
    // folder is removed first, because files left by an earlier run would upset the existence
    // checks.
    std::string dir = std::string(std::getenv("TL_DATA_DIR")) + "/common-files";
    std::filesystem::remove_all(dir);
    std::string file = dir + "/deep/a.txt";
    common.FileWriteString(file, "hello");
    EXPECT_TRUE(common.FileExists(file)) << "the folder is created";
    EXPECT_EQ(common.FileReadString(file), "hello");
    EXPECT_EQ(common.Md5file(file), "5d41402abc4b2a76b9719d911017c592");
    EXPECT_TRUE(common.FileRename(file, dir + "/deep/b.txt"));
    EXPECT_FALSE(common.FileExists(file));
    EXPECT_TRUE(common.FileRename(file, dir + "/x.txt")) << "a missing file renames as true";
    // Unlike FileWriteString, FileWriteLines does not create the folder.
    EXPECT_THROW(common.FileWriteLines(dir + "/nofolder/l.txt", {"a"}), std::runtime_error);
    common.FileWriteLines(dir + "/deep/l.txt", {"a", "b"});
    EXPECT_EQ(common.FileReadString(dir + "/deep/l.txt"), "a\nb\n");
    {
        LogCapture logs;
        EXPECT_EQ(common.Md5file(dir + "/missing"), "");
        EXPECT_TRUE(logs.Contains("Md5file ERROR（no such file）：" + dir + "/missing", LogLevel::Error));
    }
    EXPECT_FALSE(common.FileReadBytes(dir + "/missing"));
    common.FileDelet(dir + "/deep/b.txt");
    EXPECT_FALSE(common.FileExists(dir + "/deep/b.txt"));
    // The folder still holds deep/l.txt here, so the removal has to be recursive.
    common.DirectoryDelete(dir);
    EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST(CommonTest, DeviceQueriesAnswerOrSayTheyCannot) {
    auto info = common.GetDeviceInfo();
    // A negative level means that the battery cannot be read; otherwise it is a share from 0 to 1.
    EXPECT_TRUE(info.batteryLevel < 0 || (info.batteryLevel >= 0 && info.batteryLevel <= 1));
    EXPECT_EQ(info.graphicsDeviceID, "0");
    EXPECT_EQ(info.deviceType, "Desktop");
    // The remainder check accepts an empty identifier as well as one of 40 characters, for
    // machines where no id can be had.
    EXPECT_EQ(info.deviceUniqueIdentifier.size() % 40, 0u) << "a hash, never the raw machine id";
    EXPECT_EQ(common.Platform(), "win");
    std::map<std::string, int> a{{"x", 1}};
    // Values under a shared key are added, 1 + 2 = 3, and a new key is taken over.
    common.MergeDictionaryInt(a, {{"x", 2}, {"y", 3}});
    EXPECT_EQ(a, (std::map<std::string, int>{{"x", 3}, {"y", 3}}));
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

// Neither call throws: a null texture gives an empty sprite and an error line, and copying without
// a video subsystem just leaves a warning.
TEST(CommonTest, TextureToSpriteAndClipboardWithoutAWindow) {
    LogCapture logs;
    EXPECT_FALSE(Common::Single().TextureToSprite(nullptr));
    EXPECT_TRUE(logs.Contains("TextureToSprite ERROR:", LogLevel::Error));
    Common::Single().CopyString("code");
    EXPECT_TRUE(logs.Contains("CopyString: no video subsystem", LogLevel::Warning));
}

}  // namespace
}  // namespace tl
