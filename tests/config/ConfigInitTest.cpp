/*
 * Checks what ConfigInit makes of the table texts: how cells turn into record fields, what
 * look-ups return at and beyond the ends of a table, which paths are asked for, and how a load
 * runs at once or spread over frames. The tests work on the loaded `config` that the TablesTest
 * fixture provides. Some also change state outside that object, such as the text source, the clock
 * or GameData.
 */
#include <gtest/gtest.h>

#include "config/ConfigInit.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "support/FixtureTables.h"

namespace tl {
namespace {

using test::TablesTest;

TEST_F(TablesTest, FishRowsFollowTheCellRules) {
    std::vector<int> order;
    for (auto& [id, fish] : config->FishConfigs()) order.push_back(id);
    EXPECT_EQ(order, (std::vector<int>{101, 102, 103, 104})) << "row order; empty line and empty id skipped";

    // Row 103 collects the odd cell forms. A cell that can't be read as a number gives 0 and
    // doesn't drop the row, so the other fields still get their values.
    auto f = config->GetFishConfigData(103);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->type, 2) << "tagged 2_festival";
    EXPECT_EQ(f->rarity, 2);
    EXPECT_EQ(f->star, 7) << "' 7 ' with blanks";
    EXPECT_EQ(f->hp, 1000) << "1e3";
    EXPECT_EQ(f->size, -2.5f) << "(2.5)";
    EXPECT_EQ(f->maxCount, 0) << "letters";
    EXPECT_EQ(f->cash, 0) << "quotes are not stripped";
    EXPECT_EQ(f->appear, 1.0f);
    EXPECT_EQ(f->linMin, 1);
    EXPECT_EQ(f->linMax, 3);
    EXPECT_EQ(f->linWorth, 5) << "columns 16 and 17 are skipped";

    auto shortRow = config->GetFishConfigData(104);
    ASSERT_TRUE(shortRow);
    EXPECT_EQ(shortRow->type, 5);
    EXPECT_EQ(shortRow->icon, "") << "missing cells read as empty";
}

TEST_F(TablesTest, LevelLookUpsClampAndIdLookUpsAreExact) {
    struct Case {
        int asked, found;
    };
    // Levels are cut to the range 1 to 10 of the rod table: -5 gives row 1, 7 stays 7 and 999
    // gives row 10.
    for (const Case& c : std::vector<Case>{{0, 1}, {-5, 1}, {1, 1}, {7, 7}, {999, 10}}) {
        auto rod = config->GetRodConfigData(c.asked);
        ASSERT_TRUE(rod) << c.asked;
        EXPECT_EQ(rod->level, c.found) << c.asked;
    }
    EXPECT_EQ(config->GetCustomerConfigDataBySort(0)->sortId, 1);
    EXPECT_EQ(config->GetCustomerConfigDataBySort(99)->sortId, 3);
    EXPECT_EQ(config->MaxCustomerSort(), 3);

    // Each case holds a function, not a result, because the error is logged during the look-up and
    // must fall inside the life of the LogCapture made in the loop.
    struct Miss {
        std::function<bool()> lookUp;
        const char* text;
    };
    for (const Miss& m :
         std::vector<Miss>{{[&] { return !config->GetSinkerConfigData(3); }, "没有找到等级为3的鱼坠"},
                           {[&] { return !config->GetFishConfigData(999); }, "没有找到id为999的鱼数据"},
                           {[&] { return !config->GetMapConfigData(9); }, "没有找到索引为9的地图数据"},
                           {[&] { return !config->GetPropConfigData(999); }, "没有找到999的道具"},
                           {[&] { return !config->GetRoleConfigData(4); }, "没有找到id为4的角色"},
                           {[&] { return !config->GetShipConfigData(2); }, "没有找到id为2的船"}}) {
        LogCapture logs;
        EXPECT_TRUE(m.lookUp()) << m.text;
        EXPECT_TRUE(logs.Contains(m.text, LogLevel::Error)) << m.text;
    }
    // Level 9 is cut to 4, which has a row. Level 3 above lies inside the range but has no row, so
    // clamping doesn't help it and the look-up returns null.
    EXPECT_TRUE(config->GetSinkerConfigData(9)) << "above the maximum: the last row (level 4)";
}

TEST_F(TablesTest, CountsAndMaximums) {
    EXPECT_EQ(config->MapCount(), 3) << "the highest index, not the number of rows";
    EXPECT_EQ(config->MaxKnifeLevel(), 10);
    EXPECT_EQ(config->MaxHookLevel(), 11);
    EXPECT_EQ(config->MaxHookMatLevel(), 3);
    EXPECT_EQ(config->MaxSinkerLevel(), 4);
    EXPECT_EQ(config->MaxLightLevel(), 3);
    EXPECT_EQ(config->GetCustomerConfigDataList().size(), 3u);
}

TEST_F(TablesTest, PathsOfSharedAndAreaTables) {
    // An area table has the area number both as folder and as suffix; a shared table comes from
    // csv/def whatever area is passed.
    EXPECT_EQ(config->TablePath("FishConfig", 2), "csv/2/FishConfig_2");
    EXPECT_EQ(config->TablePath("MapConfig", 2), "csv/def/MapConfig");
    EXPECT_EQ(config->TablePath("ShipConfig", 0), "csv/def/ShipConfig");
    std::vector<std::string> asked;
    ConfigInit::textSource = [&](const std::string& p) {
        asked.push_back(p);
        return test::FixtureText(p);
    };
    config->LoadNow(2);
    EXPECT_EQ(asked.size(), 14u);
    EXPECT_EQ(asked[0], "csv/2/Config_2");
    EXPECT_EQ(asked[1], "csv/def/MapConfig");
    EXPECT_EQ(asked[2], "csv/2/FishConfig_2");
    EXPECT_EQ(asked[13], "csv/def/ShipConfig");
    // A missing table leaves an empty list, not the fish of the area loaded before.
    EXPECT_TRUE(config->FishConfigs().empty()) << "area 2 has no fixture fish table";
    EXPECT_EQ(config->MapCount(), 3) << "shared tables still load";
    EXPECT_EQ(config->GameConfig().defBait, 5) << "settings are not emptied by a reload";
}

TEST_F(TablesTest, ConfigRowsSetFieldsByName) {
    const IConfig& c = config->GameConfig();
    EXPECT_EQ(c.defBait, 5);
    EXPECT_FLOAT_EQ(c.minLight, 0.2f);
    EXPECT_FLOAT_EQ(c.maxLight, 0.8f);
    EXPECT_EQ(c.mapUnlock, 200) << "a row with an empty value is skipped";
    EXPECT_EQ(c.activityDuanWuDate, "2024-06-10");
    EXPECT_TRUE(c.activityLongLin) << "TRUE in any letter case";
    IConfig other;
    EXPECT_FALSE(other.Set("defbait", "3")) << "names are case-sensitive";
    // Set returns false for an unknown name and also for a value it can't read as the field's
    // type.
    EXPECT_FALSE(other.Set("activityLongLin", "yes"));
    EXPECT_FALSE(other.Set("defBait", "lots"));
    EXPECT_EQ(other.defBait, 0);
}

TEST_F(TablesTest, DuanWuEndsOnceTheTimeIsLaterThanMidnightOfTheGivenDate) {
    struct Case {
        const char* date;
        const char* now;
        bool ended;
    };
    // The comparison is strict: at 00:00:00 of the given day the event still runs, one second
    // later it has ended. A date that can't be read counts as ended: an empty one, a month without
    // its leading zero, or 30 February. 2024 is a leap year, so 29 February is a real date.
    for (const Case& c : std::vector<Case>{{"2024-06-10", "2024-06-09T23:59:59", false},
                                           {"2024-06-10", "2024-06-10T00:00:00", false},
                                           {"2024-06-10", "2024-06-10T00:00:01", true},
                                           {"2024-06-10", "2024-07-01T12:00:00", true},
                                           {"", "2024-06-01T00:00:00", true},
                                           {"2024-6-10", "2024-06-01T00:00:00", true},
                                           {"2024-02-30", "2024-01-01T00:00:00", true},
                                           {"2024-02-29", "2024-02-28T00:00:00", false}}) {
        test::SetNow(c.now);
        IConfig cfg;
        cfg.activityDuanWuDate = c.date;
        EXPECT_EQ(cfg.IsDuanWuEnd(), c.ended) << c.date << " at " << c.now;
    }
}

TEST_F(TablesTest, UpgradeRowsForTheShop) {
    struct Case {
        const IShopViewData* row;
        int progress;
        bool max;
    };
    // Expected progress runs from 1 to 5 inside groups of five levels, (level - 1) % 5 + 1: level
    // 7 gives 2, 10 gives 5 and 11 starts again at 1. The hook material row gives -1 instead. The
    // maximum is that of the row's own table, so level 10 is the last for rods but not for hooks.
    // The raw pointers rely on the tables keeping the records, so don't reload while they are in
    // use.
    for (const Case& c : std::vector<Case>{{config->GetRodConfigData(7).get(), 2, false},
                                           {config->GetRodConfigData(10).get(), 5, true},
                                           {config->GetHookConfigData(10).get(), 5, false},
                                           {config->GetHookConfigData(11).get(), 1, true},
                                           {config->GetKnifeConfigData(3).get(), 3, false},
                                           {config->GetHookMatConfigData(2).get(), -1, false},
                                           {config->GetSinkerConfigData(2).get(), 2, false},
                                           {config->GetLightConfigData(3).get(), 3, true}}) {
        ASSERT_TRUE(c.row);
        EXPECT_EQ(c.row->Progress(), c.progress) << c.row->IconPath() << " level " << c.row->Level();
        EXPECT_EQ(c.row->IsMaxLevel(), c.max) << c.row->IconPath() << " level " << c.row->Level();
    }
    auto rod = config->GetRodConfigData(7);
    EXPECT_EQ(rod->Name(), "Long rod");
    EXPECT_EQ(rod->AttDesc(), "Length\n350 m");
    EXPECT_EQ(rod->IconPath(), "Image/rod/yugan_2");
    EXPECT_EQ(rod->Price(), 700);
    EXPECT_EQ(config->GetKnifeConfigData(1)->AttDesc(), "Damage\n1");
    EXPECT_EQ(config->GetLightConfigData(1)->AttDesc(), "Range\n3.5 m");
    EXPECT_EQ(config->GetLightConfigData(2)->AttDesc(), "Range\n4 m");
    EXPECT_EQ(config->GetLightConfigData(3)->AttDesc(), "Range\n4.25 m");
    EXPECT_EQ(config->GetLightConfigData(1)->Name(), "Light");
    EXPECT_EQ(config->GetHookMatConfigData(3)->IconPath(), "Image/hookMat/cailiao_2");
}

TEST_F(TablesTest, DerivedNamesAndPaths) {
    auto fish = config->GetFishConfigData(101);
    EXPECT_EQ(fish->FishName(), "Small fish");
    EXPECT_EQ(fish->FishIconPath(), "Image/fish/1/1/yu_101");
    EXPECT_EQ(config->GetPropConfigData(101)->PropIconPath(), "Image/prop/coin");
    auto role = config->GetRoleConfigData(2);
    EXPECT_EQ(role->Name(), "Fisher");
    EXPECT_EQ(role->HeadPath(), "Image/head/head_2");
    EXPECT_EQ(role->conditionDescCN, "看广告") << "column 5";
    EXPECT_EQ(role->conditionDesc, "Watch an ad") << "column 6";
    EXPECT_FLOAT_EQ(role->buff, 0.53f);

    // The answer comes from the id lists in GameData, not from the record, so setting them here
    // affects records that are already loaded.
    GameData::Single().dataUnion.roles = {0, 2};
    GameData::Single().dataUnion.ships = {1};
    EXPECT_TRUE(role->IsUnlocked());
    EXPECT_FALSE(config->GetRoleConfigData(1)->IsUnlocked());
    EXPECT_TRUE(config->GetShipConfigData(1)->IsUnlocked());
    EXPECT_FALSE(config->GetShipConfigData(0)->IsUnlocked());
    // GameData is shared by the whole process, so the lists are emptied for the tests that follow.
    // The checks above are EXPECTs, so a failed one still gets here.
    GameData::Single().dataUnion = DataUnion{};
}

TEST_F(TablesTest, StarRewardsTakeWholePairs) {
    // After the condition, cells are taken two at a time as prop id and amount.
    const auto& boxes = config->StarRewardConfig();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0]->condition, 10);
    EXPECT_EQ(boxes[0]->rewards, (std::vector<std::pair<int, int>>{{101, 500}}))
        << "the lone last cell is ignored";
    EXPECT_EQ(boxes[1]->rewards, (std::vector<std::pair<int, int>>{{101, 100}, {102, 3}}))
        << "tagged prop ids";
    EXPECT_EQ(boxes[2]->rewards, (std::vector<std::pair<int, int>>{{102, 7}}))
        << "a pair with an empty cell is skipped";
    EXPECT_EQ(boxes[1]->RewardOf(102), 3);
}

TEST_F(TablesTest, RecordsOfAnEarlierLoadStayValid) {
    auto kept = config->GetFishConfigData(101);
    config->LoadNow(1);
    // `kept` holds the old record alive, so a new one can't take over its address and comparing
    // the pointers is reliable.
    EXPECT_NE(kept, config->GetFishConfigData(101)) << "a reload makes new records";
    EXPECT_EQ(kept->icon, "yu_101");
}

TEST_F(TablesTest, ASecondInstanceDestroysItself) {
    // A Ref turns false once its component is destroyed, where a raw pointer would dangle.
    Ref<ConfigInit> second = Node::Create("Second")->AddComponent<ConfigInit>();
    EXPECT_EQ(ConfigInit::Instance.get(), config);
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(ConfigInit::Instance.get(), config);
}

TEST_F(TablesTest, LoadCfgReadsOneTablePerFrameThenCallsBack) {
    // Both lists are emptied so that their refilling shows how far the load has come: the map
    // table is the second one read, the ship table the last.
    config->mapConfigs.clear();
    config->shipConfigs.clear();
    int calls = 0;
    LogCapture logs;
    config->Init(1, [&] { ++calls; });
    EXPECT_TRUE(logs.Contains("开始加载配置文件", LogLevel::Info));
    EXPECT_TRUE(config->mapConfigs.empty()) << "only the Config table before the first frame ends";
    Frames(1);
    EXPECT_FALSE(config->mapConfigs.empty());
    EXPECT_TRUE(config->shipConfigs.empty());
    // The limit of 100 frames turns a callback that never comes into a failed check, not an
    // endless loop.
    int frames = 1;
    while (calls == 0 && frames < 100) Frames(1), ++frames;
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(config->shipConfigs.empty());
    // Fourteen tables have thirteen gaps between them, one frame each. At 60 frames a second the
    // pause is about 6 frames, and the bounds of 5 and 8 leave room for rounding.
    EXPECT_GE(frames, 13 + 5) << "13 frame waits and a 0.1 s pause";
    EXPECT_LE(frames, 13 + 8);
    EXPECT_TRUE(logs.Contains("配置表初始化完成！", LogLevel::Info));
    Frames(30);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

TEST_F(TablesTest, IconsLoadThroughTheResourceCache) {
    // The file is written with its extension, while the icon path of the row has none.
    WriteAsset(
        "Image/rod/yugan_2.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect width='4' height='4'/></svg>");
    EXPECT_TRUE(config->GetRodConfigData(7)->Icon());
    LogCapture logs;
    EXPECT_FALSE(config->GetFishConfigData(101)->FishIcon());
    EXPECT_TRUE(logs.Contains("没有找到资源：Image/fish/1/1/yu_101", LogLevel::Error));
}

}  // namespace
}  // namespace tl
