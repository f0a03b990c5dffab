/*
 * Checks the JSON text of the save records and the file names built from player ids. Records are
 * written and compared with exact text, or read from text, written again and compared, so key
 * names, key order and defaults are all fixed by these cases. The reading cases feed the reader
 * odd or broken text and check which parts it keeps, which it drops and when it refuses the whole
 * record.
 */
#include <gtest/gtest.h>

#include "data/SaveFiles.h"
#include "data/SaveJson.h"

namespace tl {
namespace {

// The defaults are not all zero: the levels, custId and customerMaxIndex start at 1 and
// bagCapacity at 10. A default-built record writes weekData, duanWu and longMen in full, while one
// read from text without them leaves them unset.
TEST(SaveJsonTest, FreshAreaRecordByteForByte) {
    EXPECT_EQ(
        SaveJson::Write(DataMap{}),
        "{\"gameId\":\"\",\"openId\":\"\",\"timestamp\":0,\"dayTime\":\"\",\"bagMaxTime\":\"\","
        "\"bagCapacity\":10,"
        "\"baitTime\":\"\",\"baitAds\":0,\"money\":0,\"bait\":0,\"maxDepth\":0,\"selectKnifeLevel\":0,"
        "\"knifeLevel\":1,\"hookLevel\":1,\"rodLevel\":1,\"matLevel\":1,\"sinkerLevel\":1,\"lightLevel\":1,"
        "\"custId\":1,\"custHunger\":0,\"customerMaxIndex\":1,\"shipId\":0,\"roleId\":0,\"unscaledFishes\":[]"
        ","
        "\"scaledFishes\":[],\"prefect\":[],\"albums\":[],\"roles\":[],\"ships\":[],\"starBoxs\":[],"
        "\"special\":{\"shgs\":0,\"dragon\":false},\"buff\":{\"roleBf\":0,\"shipBf\":0},"
        "\"weekData\":{\"weekTime\":\"\",\"weekMoney\":0,\"weekScale\":0},"
        "\"duanWu\":{\"yz\":0,\"mi\":0,\"sz\":0,\"counts\":[],\"zika\":[]},"
        "\"longMen\":{\"cnob\":0,\"used\":0,\"cache\":0,\"progress\":0,\"finished\":false}}");
}

TEST(SaveJsonTest, FreshUnionRecordAndMembers) {
    DataUnion u;
    EXPECT_EQ(
        SaveJson::Write(u),
        "{\"gameId\":\"\",\"openId\":\"\",\"maps\":[],\"shipId\":0,\"roleId\":0,\"roles\":[],\"ships\":[]}");
    // An area with maxDepth 0 is still written, and a roleId of -1 goes out as a plain negative
    // number.
    u.maps = {{0, 120}, {2, 0}};
    u.roles = {0, 3};
    u.roleId = -1;
    EXPECT_EQ(
        SaveJson::Write(u),
        "{\"gameId\":\"\",\"openId\":\"\",\"maps\":[{\"id\":0,\"maxDepth\":120},{\"id\":2,\"maxDepth\":0}],"
        "\"shipId\":0,\"roleId\":-1,\"roles\":[0,3],\"ships\":[]}");
    EXPECT_EQ(SaveJson::Write(FishData{7, 3, 0}), "{\"id\":7,\"value\":3,\"h\":0}");
    EXPECT_EQ(SaveJson::Write(Buff{10, 5}), "{\"roleBf\":10,\"shipBf\":5}");
}

TEST(SaveJsonTest, TextsAreEscaped) {
    DataUnion u;
    u.openId = "a\"b\\c\nd/中";
    // Only the quote, the backslash and the newline gain escapes; the slash and the UTF-8 bytes go
    // out as they are.
    EXPECT_NE(SaveJson::Write(u).find("\"openId\":\"a\\\"b\\\\c\\nd/中\""), std::string::npos)
        << SaveJson::Write(u);
    EXPECT_EQ(SaveJson::ReadUnion(SaveJson::Write(u))->openId, u.openId);
}

TEST(SaveJsonTest, ReadingToleratesOrderUnknownAndMissingKeys) {
    auto m = SaveJson::ReadMap(
        "{\"money\":250,\"zzz\":{\"deep\":[1,2]},\"unscaledFishes\":[{\"h\":0,\"id\":101,\"value\":0},{"
        "\"id\":102}],"
        "\"weekData\":{\"weekMoney\":9},\"timestamp\":1700000000000,\"knifeLevel\":\"high\",\"bait\":1e2,"
        "\"dayTime\":null,\"albums\":[1,\"x\",3]}");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->money, 250);
    EXPECT_EQ(m->timestamp, 1700000000000LL);
    ASSERT_EQ(m->unscaledFishes.size(), 2u);
    // The second entry gives only its id and is still kept as a fish.
    EXPECT_EQ(m->unscaledFishes[1]->id, 102);
    ASSERT_TRUE(m->weekData);
    EXPECT_EQ(m->weekData->weekMoney, 9);
    EXPECT_FALSE(m->duanWu) << "a missing member record stays absent until the load repairs";
    EXPECT_FALSE(m->longMen);
    EXPECT_EQ(m->bagCapacity, 10) << "missing keys keep their defaults";
    EXPECT_EQ(m->knifeLevel, 1) << "a value of the wrong kind is ignored";
    // 1e2 equals 100, but JSON readers take it as a real number, so it is the wrong kind for this
    // integer field and bait stays 0.
    EXPECT_EQ(m->bait, 0);
    // A bad element drops out alone: [1,"x",3] reads as 1 and 3, not as an empty list.
    EXPECT_EQ(m->albums, (std::vector<int>{1, 3}));
    EXPECT_EQ(m->money, SaveJson::ReadMap(SaveJson::Write(*m))->money);

    // Empty, unparsable, cut-off and non-object texts give no record at all, so a caller can tell
    // them from a fresh save.
    for (const char* bad : {"", "not json", "[1,2]", "{\"money\":", "42"})
        EXPECT_FALSE(SaveJson::ReadMap(bad)) << bad;
}

TEST(SaveJsonTest, RoundTripKeepsEveryField) {
    DataMap m;
    m.gameId = "tidelorn";
    m.openId = "local";
    m.dayTime = "2024/6/9";
    m.money = 2147483647;
    m.roleId = -1;
    m.scaledFishes.push_back(std::make_shared<FishData>(FishData{7, 3, 0}));
    m.special.dragon = true;
    m.duanWu = ActivityDuanWu{1, 2, 3, std::vector<int>(12, 4), {5}};
    m.longMen = ActivityLongMen{30, 1, 2, 3, true};
    std::string once = SaveJson::Write(m);
    // A field lost on the way would come back as its default and change the second text. That
    // shows only for fields set to something else above, so a new field needs a non-default value
    // here.
    EXPECT_EQ(SaveJson::Write(*SaveJson::ReadMap(once)), once);
}

TEST(SaveFilesTest, Names) {
    EXPECT_EQ(SaveFiles::UnionFile("local"), "uniondata_local.dt");
    // Area 0 carries no number; later areas add theirs, as in "_2".
    EXPECT_EQ(SaveFiles::AreaFile("local", 0), "gamedata_local.dt");
    EXPECT_EQ(SaveFiles::AreaFile("local", 2), "gamedata_local_2.dt");
}

// Ids from platforms and the cloud never name a path outside the data folder, nor another id's file.
TEST(SaveFilesTest, PlayerIdsAreSafeFileNameParts) {
    // Only a leading dot is escaped, so ".." becomes "%2E." while "x.y" keeps its dot. Other
    // scripts are escaped byte by byte: two Chinese characters make six escapes.
    const std::pair<const char*, const char*> cases[] = {
        {"oAb-9_x.y", "oAb-9_x.y"}, {"../x", "%2E.%2Fx"},           {"a/b", "a%2Fb"},        {"..", "%2E."},
        {"50%2F", "50%252F"},       {"玩家", "%E7%8E%A9%E5%AE%B6"}, {"a\\b c", "a%5Cb%20c"},
    };
    for (auto& [id, part] : cases) {
        EXPECT_EQ(SaveFiles::FilePart(id), part) << id;
        EXPECT_EQ(SaveFiles::UnionFile(id).find('/'), std::string::npos) << id;
    }
    // The percent sign is itself escaped. Otherwise "a/b" and "a%2Fb" would both become "a%2Fb"
    // and share one file.
    EXPECT_NE(SaveFiles::FilePart("a/b"), SaveFiles::FilePart("a%2Fb"));
}

}  // namespace
}  // namespace tl
