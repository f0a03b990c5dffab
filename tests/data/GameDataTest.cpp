/*
 * Checks how the player's progress is loaded, repaired, changed and saved, in two records: a
 * shared one for all areas and one for the current area. A typical test writes save text into a
 * private folder, loads the shared record and then the area record, and compares the singleton's
 * values, the files or the captured log. The clock is fixed, so the daily and weekly resets depend
 * only on the dates in the saves. A listener counts money refresh events in the fixture, and tests
 * set that counter to 0 after loading when they want to count their own changes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "data/DataCenter.h"
#include "data/Encryption.h"
#include "data/GameData.h"
#include "data/SaveJson.h"
#include "data/ServerAsk.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "frame/EventKeys.h"
#include "frame/EventManager.h"
#include "support/FixtureTables.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

// Area 1 of the fixture tables, player "local", a private data folder, Sunday 2024-06-09 10:00.
class GameDataTest : public test::TablesTest {
protected:
    // The folder is named after the running test and emptied first, so no save from another test
    // or an earlier run is picked up. TL_DATA_DIR has to be set in the environment.
    void SetUp() override {
        TablesTest::SetUp();
        dir_ = std::string(std::getenv("TL_DATA_DIR")) + "/gd-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        DataFolder::SetOverride(dir_);
        ServerAsk::Single().SetOpenId("local");
        test::SetNow("2024-06-09T10:00:00");
        GameData::Single() = GameData{};
        token_ = EventManager::Single().AddListener(EventKeys::refresh_money,
                                                    [this](const std::any&) { ++refreshes; });
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture, so it has to go before the fixture is
        // destroyed.
        EventManager::Single().RemoveListener(EventKeys::refresh_money, token_);
        GameData::Single() = GameData{};
        DataFolder::SetOverride("");
        fs::remove_all(dir_);
        TablesTest::TearDown();
    }
    // Writes through DataCenter with the same flag that ReadSave uses, so the text given here is
    // stored in the form the loader expects.
    void WriteSave(const std::string& name, const std::string& json) {
        ASSERT_TRUE(DataCenter::Instance().SaveFileData(name, json, true));
    }
    std::string ReadSave(const std::string& name) { return DataCenter::Instance().LoadFileData(name, true); }
    GameData& gd() { return GameData::Single(); }
    // An empty string stands for no server text, which leaves the local save or, if there is none,
    // a fresh record. The skin tests rely on both records being merged once the second call
    // returns.
    void LoadBoth(const std::string& unionServer = "", const std::string& mapServer = "") {
        gd().LoadDataUnion(unionServer);
        gd().LoadDataMap(mapServer);
    }

    std::string dir_;
    int refreshes = 0;
    EventManager::Token token_ = 0;
};

TEST_F(GameDataTest, FirstLaunch) {
    LoadBoth();
    const DataUnion& u = gd().dataUnion;
    EXPECT_EQ(u.roles, std::vector<int>{0});
    EXPECT_EQ(u.ships, std::vector<int>{0});
    std::vector<int> maps;
    for (auto& m : u.maps) maps.push_back(m.id);
    EXPECT_EQ(maps, (std::vector<int>{0, 2, 1})) << "open rows below the last index, then the current area";
    EXPECT_EQ(u.openId, "local");
    EXPECT_EQ(u.gameId, "tidelorn");
    const DataMap& m = gd().dataMap;
    // Day keys carry no leading zeros, so they can be tested for equality but do not sort by date
    // as text.
    EXPECT_EQ(m.dayTime, "2024/6/9");
    EXPECT_EQ(m.bait, 5) << "defBait";
    ASSERT_TRUE(m.weekData && m.duanWu && m.longMen);
    EXPECT_EQ(m.weekData->weekTime, "2024/6/3") << "a Sunday belongs to the week of the Monday before";
    EXPECT_EQ(m.duanWu->counts, std::vector<int>(12, 0));
    EXPECT_EQ(gd().dataUnionPath, "uniondata_local.dt");
    EXPECT_EQ(gd().dataPath, "gamedata_local_1.dt");
    EXPECT_FALSE(DataCenter::Instance().IsFileExist("gamedata_local_1.dt")) << "a load alone writes nothing";
}

TEST_F(GameDataTest, ChoiceBetweenLocalAndServerText) {
    WriteSave("gamedata_local_1.dt", "{\"money\":100}");
    gd().LoadDataUnion("");
    gd().LoadDataMap("{\"money\":200}");
    EXPECT_EQ(gd().Money(), 200) << "the server text wins";
    // Reading 100 again also shows that loading the server text did not overwrite the local file.
    gd().LoadDataMap("");
    EXPECT_EQ(gd().Money(), 100);
    LogCapture logs;
    gd().LoadDataMap("{broken");
    EXPECT_EQ(gd().Money(), 100) << "a server text that does not parse falls back to the local save";
    EXPECT_TRUE(logs.Contains("云端数据无法解析", LogLevel::Error));
}

TEST_F(GameDataTest, SkinsOfTheOlderLayoutMoveIntoTheSharedRecord) {
    WriteSave("uniondata_local.dt", "{\"roleId\":5,\"roles\":[0,5]}");
    WriteSave("gamedata_local_1.dt", "{\"roleId\":3,\"roles\":[0,1,3],\"shipId\":1,\"ships\":[]}");
    LoadBoth();
    // The id and the list are settled separately: the id is the larger of 5 and 3, while the list
    // ends up as the area's 0, 1, 3 and is not joined with the shared 0, 5.
    EXPECT_EQ(gd().RoleId(), 5) << "the larger id";
    EXPECT_EQ(gd().Roles(), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(gd().ShipId(), 1);
    auto savedMap = SaveJson::ReadMap(ReadSave("gamedata_local_1.dt"));
    auto savedUnion = SaveJson::ReadUnion(ReadSave("uniondata_local.dt"));
    ASSERT_TRUE(savedMap && savedUnion) << "both files are written";
    // An id of -1 marks a skin as already moved. Other tests write -1 into the area save for this
    // reason, so that the ids of the shared record stand.
    EXPECT_EQ(savedMap->roleId, -1);
    EXPECT_EQ(savedMap->shipId, -1);
    EXPECT_TRUE(savedMap->roles.empty());
    EXPECT_EQ(savedUnion->roleId, 5);
    EXPECT_EQ(gd().Buff().roleBf, 20) << "role 5 gives 0.2";
    EXPECT_EQ(gd().Buff().shipBf, 5);
}

TEST_F(GameDataTest, BonusIsTruncatedInSinglePrecision) {
    struct Case {
        int role;
        int bonus;
    };
    // The bonus is a fraction turned into whole percent, with the rest cut off. A fraction of
    // 0.59, for example, is about 0.58999997 as a float, stays just under 59 after the
    // multiplication and becomes 58, so rounding or another precision would change the results.
    for (const Case& c : std::vector<Case>{{1, 10}, {2, 52}, {3, 58}, {0, 0}}) {
        WriteSave("uniondata_local.dt", "{\"roleId\":" + std::to_string(c.role) + ",\"shipId\":4}");
        WriteSave("gamedata_local_1.dt", "{\"roleId\":-1,\"shipId\":-1}");
        LoadBoth();
        EXPECT_EQ(gd().Buff().roleBf, c.bonus) << "role " << c.role;
        EXPECT_EQ(gd().Buff().shipBf, 10);
    }
}

TEST_F(GameDataTest, MissingSkinRowsAreLoggedAndTheLoadGoesOn) {
    WriteSave("uniondata_local.dt", "{\"roleId\":1,\"shipId\":9}");
    WriteSave("gamedata_local_1.dt", "{\"roleId\":-1,\"shipId\":-1,\"buff\":{\"roleBf\":1,\"shipBf\":2}}");
    {
        LogCapture logs;
        LoadBoth();
        // One message names both ids, even though only the row of ship 9 is missing here.
        EXPECT_TRUE(logs.Contains("没有找到角色或者船数据:roleid=1、shipid=9", LogLevel::Error));
        EXPECT_TRUE(logs.Contains("数据处理完成！", LogLevel::Info));
    }
    EXPECT_EQ(gd().Buff().roleBf, 10) << "the role bonus is set";
    EXPECT_EQ(gd().Buff().shipBf, 2) << "the ship bonus keeps its value";
    // Now the role row is the missing one. Ship 1 would give 5, but the bonus stays at the saved
    // 2, and the role bonus is back at the saved 1 because the load before wrote nothing to the
    // file.
    WriteSave("uniondata_local.dt", "{\"roleId\":4,\"shipId\":1}");
    LoadBoth();
    EXPECT_EQ(gd().Buff().roleBf, 1) << "without the role row neither bonus changes";
    EXPECT_EQ(gd().Buff().shipBf, 2);
}

TEST_F(GameDataTest, LoadRepairs) {
    // One save with several defects: fish 999 is not in the table, the list of counts has 5
    // entries where 12 are needed, and the bag time is a text that is no date.
    WriteSave("gamedata_local_1.dt",
              "{\"unscaledFishes\":[{\"id\":101},{\"id\":999},{\"id\":102}],\"scaledFishes\":[{\"id\":999,"
              "\"value\":4}],"
              "\"duanWu\":{\"counts\":[1,2,3,4,5],\"zika\":[7]},\"bagMaxTime\":\"x\"}");
    LoadBoth();
    std::vector<int> bag;
    for (auto& f : gd().FishDatas()) bag.push_back(f->id);
    EXPECT_EQ(bag, (std::vector<int>{101, 102})) << "ids the fish table no longer has leave the bag";
    EXPECT_EQ(gd().FishMeatCount(), 1) << "meat is left alone";
    EXPECT_EQ(gd().DuanWu()->counts, (std::vector<int>{1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(gd().IsBagDouble);
    // The plain capacity of 10 counts twice while the bag is doubled.
    EXPECT_EQ(gd().MaxBagCapacity(), 20);
    EXPECT_FALSE(gd().AddZiKa(7));
    EXPECT_TRUE(gd().AddZiKa(8));

    // This save has no bag time, so the doubling from the load before must be gone and 30 is used
    // as it stands.
    WriteSave("gamedata_local_1.dt",
              "{\"duanWu\":{\"counts\":[1,1,1,1,1,1,1,1,1,1,1,1,1]},\"bagCapacity\":30}");
    gd().LoadDataMap("");
    EXPECT_EQ(gd().DuanWu()->counts.size(), 13u) << "a longer list stays";
    EXPECT_FALSE(gd().IsBagDouble);
    EXPECT_EQ(gd().MaxBagCapacity(), 30);
}

TEST_F(GameDataTest, DailyReset) {
    struct Case {
        const char* dayTime;
        int bait;
        int baitAfter;
        bool reset;
    };
    // Today is 2024/6/9. A different or empty day triggers the reset, which raises bait to at
    // least 5 but takes none away: 2 becomes 5 and 9 stays 9. On the same day nothing changes.
    for (const Case& c : std::vector<Case>{{"2024/6/8", 2, 5, true},
                                           {"2024/6/8", 9, 9, true},
                                           {"", 0, 5, true},
                                           {"2024/6/9", 2, 2, false}}) {
        // The bait time is yesterday's in each case, so bait is not unlimited even where no reset
        // clears that text.
        WriteSave("gamedata_local_1.dt", std::string("{\"dayTime\":\"") + c.dayTime +
                                             "\",\"bait\":" + std::to_string(c.bait) +
                                             ",\"baitAds\":3,\"baitTime\":\"2024/6/8\"}");
        LogCapture logs;
        LoadBoth();
        EXPECT_EQ(gd().Bait(), c.baitAfter) << c.dayTime;
        EXPECT_EQ(gd().BaitAds(), c.reset ? 0 : 3) << c.dayTime;
        EXPECT_EQ(gd().dataMap.baitTime, c.reset ? "" : "2024/6/8") << c.dayTime;
        EXPECT_EQ(logs.Contains("需要重置数据!!!", LogLevel::Info), c.reset) << c.dayTime;
        EXPECT_FALSE(gd().IsBaitUnlimited);
    }
    gd().SetBaitTime();
    EXPECT_TRUE(gd().IsBaitUnlimited);
    // The last case left 2 bait, so setting the bait time also fills it up to 5.
    EXPECT_EQ(gd().Bait(), 5);
    EXPECT_EQ(gd().dataMap.baitTime, "2024/6/9");
}

TEST_F(GameDataTest, WeeklyResetOnTheFollowingMonday) {
    WriteSave("gamedata_local_1.dt",
              "{\"weekData\":{\"weekTime\":\"2024/6/3\",\"weekMoney\":50,\"weekScale\":7}}");
    LoadBoth();
    EXPECT_EQ(gd().dataMap.weekData->weekMoney, 50) << "Sunday: still the week of Monday 3 June";
    // Stores the record with its week key, so that the load after the clock moves finds last
    // week's data.
    gd().SaveData();
    // One second into Monday is enough to start a new week.
    test::SetNow("2024-06-10T00:00:01");
    LogCapture logs;
    gd().LoadDataMap("");
    EXPECT_EQ(gd().dataMap.weekData->weekTime, "2024/6/10");
    EXPECT_EQ(gd().dataMap.weekData->weekMoney, 0);
    EXPECT_EQ(gd().dataMap.weekData->weekScale, 0);
    EXPECT_TRUE(logs.Contains("周期不一致，重置本周数据", LogLevel::Info));
    EXPECT_TRUE(logs.Contains("上一个周一的日期:2024/6/10", LogLevel::Info));
    struct Case {
        const char* now;
        const char* key;
    };
    // The last second of a Sunday, a Sunday whose Monday lies in February of a leap year, and a
    // Wednesday whose Monday lies in the old year.
    for (const Case& c : std::vector<Case>{{"2024-06-16T23:59:59", "2024/6/10"},
                                           {"2024-03-03T12:00:00", "2024/2/26"},
                                           {"2025-01-01T12:00:00", "2024/12/30"}}) {
        test::SetNow(c.now);
        EXPECT_EQ(GameData::WeekKeyDay(), c.key) << c.now;
    }
}

TEST_F(GameDataTest, MoneyNeverGoesBelowZeroNorWraps) {
    LoadBoth();
    // Set directly and not through AddMoney, so that neither the week's sum nor the refresh count
    // moves.
    gd().dataMap.money = 300;
    refreshes = 0;
    gd().AddMoney(-500);
    EXPECT_EQ(gd().Money(), 0);
    EXPECT_EQ(gd().dataMap.weekData->weekMoney, 0) << "spending does not count for the week";
    EXPECT_EQ(refreshes, 1);
    gd().AddMoney(0);
    EXPECT_EQ(refreshes, 1) << "0 does nothing at all";
    // Both sums are closer to the limit than the 100 added next, so a plain addition would
    // overflow. Each must stop at INT_MAX, while the log still names the full 100.
    gd().dataMap.money = INT_MAX - 10;
    gd().dataMap.weekData->weekMoney = INT_MAX - 5;
    LogCapture logs;
    gd().AddMoney(100);
    EXPECT_EQ(gd().Money(), INT_MAX);
    EXPECT_EQ(gd().dataMap.weekData->weekMoney, INT_MAX);
    EXPECT_TRUE(logs.Contains("获得100金币 2147483647", LogLevel::Info));
}

TEST_F(GameDataTest, DeleteDataWritesFreshRecordsWithTheirMembers) {
    WriteSave("gamedata_local_1.dt", "{\"money\":999}");
    LoadBoth();
    refreshes = 0;
    gd().DeleteData();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(gd().Money(), 0);
    ASSERT_TRUE(gd().dataMap.weekData && gd().DuanWu() && gd().LongMen()) << "present at once";
    EXPECT_EQ(gd().DuanWu()->counts.size(), 12u);
    gd().AddMoney(10);
    EXPECT_EQ(gd().dataMap.weekData->weekMoney, 10);
    auto saved = SaveJson::ReadMap(ReadSave("gamedata_local_1.dt"));
    ASSERT_TRUE(saved);
    // The file still holds 0 after the 10 coins above, because AddMoney changes only the record in
    // memory.
    EXPECT_EQ(saved->money, 0);
    EXPECT_TRUE(SaveJson::ReadUnion(ReadSave("uniondata_local.dt")));
}

TEST_F(GameDataTest, ADamagedSaveIsKeptAsideAndTheLoadGoesOn) {
    // Two kinds of damage: this file is written around DataCenter and cannot be decoded, while the
    // shared one below decodes well but is not JSON.
    ASSERT_TRUE(Files::WriteAtomic(DataCenter::Instance().FullPath("gamedata_local_1.dt"),
                                   "garbage that is not base64!"));
    WriteSave("uniondata_local.dt", "not json at all");
    LogCapture logs;
    LoadBoth();
    EXPECT_EQ(gd().Bait(), 5) << "a fresh record";
    std::vector<std::string> kept;
    for (auto& e : fs::directory_iterator(dir_)) {
        std::string name = e.path().filename().string();
        if (name.find(".damaged-") != std::string::npos) kept.push_back(name);
    }
    EXPECT_EQ(kept.size(), 2u);
    // The damaged file has lost its usual name, so the save further down cannot overwrite it.
    EXPECT_FALSE(DataCenter::Instance().IsFileExist("gamedata_local_1.dt"));
    EXPECT_EQ(logs.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(logs.Contains("gamedata_local_1.dt.damaged-", LogLevel::Error));
    EXPECT_TRUE(logs.Contains("uniondata_local.dt.damaged-", LogLevel::Error));
    gd().SaveData();
    EXPECT_TRUE(SaveJson::ReadMap(ReadSave("gamedata_local_1.dt")));
}

TEST_F(GameDataTest, ValuesOutOfRangeNeverReachPlay) {
    // Unusable numbers fall back instead of being cut to the nearest limit: money of 9999999999
    // becomes 0, not INT_MAX. A capacity below 10 becomes 10.
    struct Case {
        const char* json;
        bool damaged;
        int money, bagCapacity;
    } cases[] = {
        {R"({"money":1e400})", true, 0, 10},  // beyond a double: the save is set aside
        {R"({"money":9999999999,"bagCapacity":-2147483648})", false, 0, 10},
        {R"({"money":-5,"bagCapacity":3})", false, 0, 10},
        {R"({"money":700,"bagCapacity":40})", false, 700, 40},
    };
    for (auto& c : cases) {
        // Starts from an empty record, so that a value from the case before cannot pass for a
        // loaded one.
        gd() = GameData{};
        WriteSave("uniondata_local.dt", "{}");
        WriteSave("gamedata_local_1.dt", c.json);
        LogCapture logs;
        LoadBoth();
        EXPECT_EQ(logs.Contains("gamedata_local_1.dt.damaged-", LogLevel::Error), c.damaged) << c.json;
        EXPECT_EQ(gd().Money(), c.money) << c.json;
        EXPECT_EQ(gd().MaxBagCapacity(), c.bagCapacity) << c.json;
        // The step of 10 must build on the repaired capacity, so the second case goes from 10 to
        // 20.
        gd().AddBagCapacity();
        EXPECT_EQ(gd().MaxBagCapacity(), c.bagCapacity + 10) << c.json;
    }
}

TEST_F(GameDataTest, BagMeatAndAlbum) {
    LoadBoth();
    refreshes = 0;
    gd().AddFish(101, true);
    gd().AddFish(101, true);
    gd().AddFish(102, false);
    EXPECT_EQ(gd().FishCount(), 3);
    EXPECT_EQ(gd().Albums(), std::vector<int>{101});
    // Both first entries have id 101, so only the address tells which one was removed. The pointer
    // is compared afterwards but not read through.
    const FishData* second = gd().FishDatas()[1].get();
    gd().RemoveFish(second);
    ASSERT_EQ(gd().FishCount(), 2);
    EXPECT_NE(gd().FishDatas()[0].get(), second);
    EXPECT_NE(gd().FishDatas()[1].get(), second) << "that very entry goes";
    gd().AddMeat(7, 3);
    EXPECT_EQ(SaveJson::Write(*gd().FishMeats()[0]), "{\"id\":7,\"value\":3,\"h\":0}");
    gd().ClearFish();
    gd().ClearMeat();
    gd().AddBagCapacity();
    EXPECT_EQ(gd().MaxBagCapacity(), 20);
    gd().SetBait(3);
    // Three fish added, one removed, meat added, fish cleared, meat cleared, the bag enlarged and
    // bait set: nine changes with one refresh each.
    EXPECT_EQ(refreshes, 9);
    // Fish 102 was added without its album flag, so this call is what unlocks it. The repeat adds
    // no second entry, and neither call sends a refresh.
    gd().UnlockSeaFoodAlbums(102);
    gd().UnlockSeaFoodAlbums(102);
    EXPECT_EQ(gd().Albums(), (std::vector<int>{101, 102}));
    EXPECT_EQ(refreshes, 9);
}

TEST_F(GameDataTest, LevelsDepthAndAreas) {
    LoadBoth();
    // No level has been selected yet, so the stored selection is still 0.
    gd().SetKnifeLevel(4);
    EXPECT_EQ(gd().SelectKnifeLevel(), 4) << "0 means the highest owned level";
    EXPECT_EQ(gd().dataMap.selectKnifeLevel, 4) << "and is stored";
    gd().SetSelectKnifeLevel(2);
    EXPECT_EQ(gd().SelectKnifeLevel(), 2);
    gd().SetMaxDepth(120);
    gd().SetMaxDepth(80);
    EXPECT_EQ(gd().MaxDepth(), 120) << "only raises";
    EXPECT_EQ(gd().GetMap(1)->maxDepth, 120);
    EXPECT_EQ(gd().GetMap(3), nullptr);
    EXPECT_EQ(gd().AddMap(3).maxDepth, 0);
    EXPECT_EQ(&gd().AddMap(3), gd().GetMap(3)) << "added once";
    // The depth is kept in both records, so both are written before the reload replaces what is in
    // memory.
    gd().SaveData();
    gd().SaveUnion();
    LoadBoth();
    EXPECT_EQ(gd().GetMap(1)->maxDepth, 120) << "the area's best depth is copied into the shared record";
}

}  // namespace
}  // namespace tl
