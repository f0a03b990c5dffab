// The analytics components: slot keys of the publisher's cloud data, the delayed ad reports on the
// game clock, the singleton rule, and the desktop's bounded record of what would be sent.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "platform/DesktopAnalytics.h"
#include "platform/GravityEngineManager.h"
#include "platform/IaaFeature.h"
#include "platform/QuabSdkController.h"
#include "support/EngineFixture.h"

namespace tl {
namespace {

// Gives every test its own data folder and two small scenes, so records never mix between tests
// and a scene change can be tried.
class AnalyticsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // TL_DATA_DIR has to be set in the environment, because a std::string cannot be built from
        // the null pointer getenv returns otherwise. The test's name keeps the folders apart.
        dir_ = std::string(std::getenv("TL_DATA_DIR")) + "/analytics-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir_);
        DataFolder::SetOverride(dir_);
        WriteAsset("scenes/One.json", R"({"roots": [{"name": "Cam"}]})");
        WriteAsset("scenes/Two.json", R"({"roots": [{"name": "Cam"}]})");
        SceneManager::SetBuildList({"One", "Two"});
        SceneManager::LoadSceneNow("One");
    }
    void TearDown() override {
        // The engine shuts down while the folder override still holds, so anything written on the
        // way out lands in the test's folder and is removed with it.
        EngineTest::TearDown();
        DesktopAnalytics::SetMaxBytes(DesktopAnalytics::kDefaultMaxBytes);
        DataFolder::SetOverride("");
        std::filesystem::remove_all(dir_);
    }
    // The records of one file, each line parsed.
    static std::vector<nlohmann::json> Records(const std::string& path) {
        std::vector<nlohmann::json> out;
        // A missing file reads as empty text and gives no records, which lets a test check that
        // nothing has been reported yet. A line that is not valid JSON makes parse throw and so
        // fails the test.
        std::istringstream in(Files::Read(path).value_or(""));
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    // Looks only at the current file; records that have moved to the older one are not seen here.
    static std::vector<std::string> Events() {
        std::vector<std::string> out;
        for (const auto& r : Records(DesktopAnalytics::FilePath()))
            out.push_back(r["event"].get<std::string>());
        return out;
    }
    std::string dir_;
};

TEST_F(AnalyticsTest, SlotKeysAndStores) {
    // Index 0 and -1 have names of their own. From 1 on the number in the key is one higher than
    // the index, so index 2 gives "Area-3".
    struct {
        int index;
        const char* key;
    } keys[] = {{0, "Test"}, {-1, "union"}, {1, "Area-2"}, {2, "Area-3"}, {3, "Area-4"}};
    for (const auto& k : keys) EXPECT_EQ(QuabSdkController::SlotKey(k.index), k.key) << k.index;

    auto* q = Node::Create("Quab")->AddComponent<QuabSdkController>();
    q->SetServerData({{"Area-3", R"({"money":5})"}, {"Test", ""}});
    EXPECT_EQ(q->GetServerDataByIndex(2), R"({"money":5})");
    EXPECT_EQ(q->GetServerDataByIndex(0), "") << "an empty slot";
    EXPECT_EQ(q->GetServerDataByIndex(1), "") << "an absent slot";
    // Saving replaces a slot's text, so only the second of the two saves can be read back.
    q->SaveData(R"({"a":1})", 1);
    q->SaveData(R"({"a":2})", 1);
    EXPECT_EQ(q->GetServerDataByIndex(1), R"({"a":2})");
    q->SetServerData({});
    EXPECT_EQ(q->GetServerDataByIndex(2), "") << "the login answer replaces every slot";
}

TEST_F(AnalyticsTest, TheGidFollowsThePublishingTitle) {
    Node* n = Node::Create("Quab");
    // The node stays inactive while its fields are filled in, so the component does not begin its
    // work before it has both the table and the title. It then looks the title up: "刮鳞" gives
    // "g-2".
    n->SetActive(false);
    auto* q = n->AddComponent<QuabSdkController>();
    q->gids = {{"钓鱼", "g-1"}, {"刮鳞", "g-2"}};
    q->platform = "刮鳞";
    n->SetActive(true);
    Frames(1);
    EXPECT_EQ(q->gid, "g-2");
}

TEST_F(AnalyticsTest, DelayedReportsWaitThirtySecondsOfGameTimeEachOnItsOwn) {
    auto* iaa = Node::Create("IaaFeature")->AddComponent<IaaFeature>();
    Frames(1);
    LogCapture log;
    // This wait ends at 30 s of game time and the one started at 10 s ends at 40 s. The checks at
    // 29, 31 and 41 s each lie one second from an end, so a wait that is too short, too long or
    // shared between the two would show.
    iaa->DelayReportAd("加鱼饵");
    EXPECT_TRUE(log.Contains("30s 后上报 加鱼饵", LogLevel::Info)) << "logged at once";
    World::RunFrames(40, 0.25f);  // 10 s
    iaa->DelayReportAd("三倍结算");
    EXPECT_EQ(iaa->pendingReports(), 2);
    World::RunFrames(76, 0.25f);  // 29 s after the first
    EXPECT_TRUE(Events().empty());
    Time::SetTimeScale(0);  // a frozen game clock holds the waits
    // These 200 frames would be 50 s on a running clock, longer than either wait, so a report now
    // would mean that the waits ignore the time scale.
    World::RunFrames(200, 0.25f);
    EXPECT_TRUE(Events().empty());
    Time::SetTimeScale(1);
    World::RunFrames(8, 0.25f);  // 31 s
    EXPECT_EQ(Events(), std::vector<std::string>{"ReportAd"});
    EXPECT_EQ(iaa->pendingReports(), 1);
    World::RunFrames(40, 0.25f);  // 41 s: the second wait, started 10 s later, has ended too
    EXPECT_EQ(iaa->pendingReports(), 0);
    auto records = Records(DesktopAnalytics::FilePath());
    ASSERT_EQ(records.size(), 2u);
    // The reports are written in the order in which the waits end, each with the point it was
    // started for.
    EXPECT_EQ(records[0]["data"]["point"], "加鱼饵");
    EXPECT_EQ(records[1]["data"]["point"], "三倍结算");
}

TEST_F(AnalyticsTest, ReportsCarryCountsAndTheLogTextsButNoSecrets) {
    auto* iaa = Node::Create("IaaFeature")->AddComponent<IaaFeature>();
    auto* gv = Node::Create("GravityEngineManager")->AddComponent<GravityEngineManager>();
    gv->currentPlatform = GravityEngineManager::Platform::抖音;
    gv->accessToken = "token-SECRET-1";
    iaa->SetSession_key("c2Vzc2lvbi1TRUNSRVQ=");
    LogCapture log;
    iaa->IAAGetUserLabel("码头", "加鱼饵", 3, 2);
    EXPECT_TRUE(log.Contains("上报IAA预测 场景码头 点位加鱼饵 点击次数3 成功次数2", LogLevel::Info));
    iaa->CountAd("加鱼饵");
    iaa->CountAd("加鱼饵");
    iaa->CountAdSuccess("加鱼饵");
    iaa->ReportAd("加鱼饵");
    gv->StartGvEng("open-7");
    gv->TrackRewardAd();
    EXPECT_TRUE(log.Contains("上报广告引力激励", LogLevel::Info));
    iaa->OnGetUserLabelSuccess({"", "ZW5jcnlwdGVk", "aXY=", "cloud-1"});
    iaa->OnSession_keyInvalid();
    EXPECT_EQ(iaa->GetSession_key(), "");

    auto records = Records(DesktopAnalytics::FilePath());
    ASSERT_EQ(records.size(), 6u);
    // The counters go out together with the report: two calls of CountAd and one of CountAdSuccess
    // for the same point give 2 and 1.
    EXPECT_EQ(records[1]["data"]["ad_Count"], 2);
    EXPECT_EQ(records[1]["data"]["ad_Count_Success"], 1);
    EXPECT_EQ(records[2]["data"]["platform"], "抖音");
    EXPECT_EQ(records[3]["service"], "GravityEngine");
    EXPECT_EQ(records[3]["data"]["openid"], "open-7");
    std::string all = *Files::Read(DesktopAnalytics::FilePath());
    // The pieces searched for come from the access token, the session key and the label answer
    // handed in above. The session key is looked for without its final "=", so a copy that lost
    // its padding is found too.
    for (const char* secret : {"SECRET", "c2Vzc2lvbi1TRUNSRVQ", "ZW5jcnlwdGVk"}) {
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
        for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << secret;
    }
}

TEST_F(AnalyticsTest, TheRecordStaysWithinItsBound) {
    // A bound this small makes the hundred reports overflow the current file, so older records
    // have to move to the second file and the oldest must be dropped.
    DesktopAnalytics::SetMaxBytes(1000);
    auto* iaa = Node::Create("IaaFeature")->AddComponent<IaaFeature>();
    for (int i = 0; i < 100; ++i) iaa->ReportAd("点位" + std::to_string(i));
    std::string older = DataFolder::FilePath(DesktopAnalytics::kOlderFileName);
    // Size returns an optional, so this must hold before the value is read below.
    ASSERT_TRUE(Files::Size(older));
    EXPECT_LE(*Files::Size(DesktopAnalytics::FilePath()), 1000u);
    EXPECT_LE(*Files::Size(older), 1000u);
    auto latest = Records(DesktopAnalytics::FilePath());
    // Checked first because back() on an empty vector is undefined.
    ASSERT_FALSE(latest.empty());
    EXPECT_EQ(latest.back()["data"]["point"], "点位99") << "the newest record is kept";
    EXPECT_FALSE(Records(older).empty());
}

TEST_F(AnalyticsTest, EachKeepsItsFirstInstanceAcrossScenes) {
    for (const char* type : {"GravityEngineManager", "IaaFeature", "QuabSdkController"}) {
        SCOPED_TRACE(type);
        Node* a = Node::Create(type);
        // A Ref turns empty when its object is destroyed, so it can still be asked after the frame
        // and the scene change, where a plain pointer might dangle.
        Ref<Component> first = a->AddComponent(ComponentRegistry::Create(type));
        Ref<Node> b = Node::Create(type);
        b->AddComponent(ComponentRegistry::Create(type));
        Frames(1);
        EXPECT_FALSE(b) << "the second node is destroyed";
        // A scene change removes ordinary nodes, so the first instance survives only if it was
        // moved out of the scene.
        SceneManager::LoadSceneNow("Two");
        Frames(1);
        EXPECT_TRUE(first);
    }
    EXPECT_TRUE(GravityEngineManager::Instance);
    EXPECT_TRUE(IaaFeature::Instance);
    EXPECT_TRUE(QuabSdkController::Instance);
}

}  // namespace
}  // namespace tl
