/*
 * Exercises the cloud save path from signing a request up to entering the game scene, over real
 * HTTP against servers on the loopback interface. Calls on ServerAsk put requests into
 * HttpManager, which starts them frame by frame, and the answers come back in callbacks, so a test
 * has to run frames before it checks a result. CloudUpload sits above this and decides which saved
 * texts still need sending. ServerAsk, CloudUpload, HttpManager and GameData keep state shared by
 * the whole process, which is why the fixture resets the cloud part around every test.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "core/CloudStart.h"
#include "data/CloudUpload.h"
#include "data/HttpManager.h"
#include "data/SaveFiles.h"
#include "data/SaveJson.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "frame/TextFormat.h"
#include "frame/Tips.h"
#include "platform/DesktopLogin.h"
#include "support/CloudServiceRunner.h"
#include "support/GameFixture.h"
#include "support/LoopbackServer.h"

namespace tl {
namespace {

using test::CloudServiceRunner;

// Fixture with a known player id and signing text. It catches retry dialogs instead of showing
// them: the messages collect in dialogs, and the latest retry waits in retryAction until a test
// runs it.
class CloudTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ask().Reset();
        ask().SetSigningText(test::kTestSigningText);
        ask().SetOpenId("abc");
        CloudUpload::Reset();
        // The retry is stored and not run, so a test can change the address or the signing text
        // first. A later failure overwrites retryAction, while dialogs keeps every message.
        ServerAsk::showRetry = [this](const std::string& message, std::function<void()> retry) {
            dialogs.push_back(message);
            retryAction = std::move(retry);
        };
    }
    void TearDown() override {
        // The hook captures this, so it has to go before the fixture object does; otherwise a late
        // failure would call into a destroyed test.
        ServerAsk::showRetry = nullptr;
        CloudUpload::Reset();
        GameTest::TearDown();
        ask().Reset();
    }
    static ServerAsk& ask() { return ServerAsk::Single(); }
    // A request is first queued in HttpManager and then pending in Http. Checking one of the two
    // would report idle while a request still waits for its frame or its answer.
    static bool NetIdle() { return Http::Pending() == 0 && HttpManager::Queued() == 0; }
    // Runs frames until every request has ended (and the callbacks ran).
    void Settle() {
        Frames(1);
        EXPECT_TRUE(test::FramesUntil([] { return NetIdle(); }));
        Frames(1);
    }
    // Returns nullopt when the success callback did not run, and an empty string when the service
    // answered that it holds no record. The tests depend on this difference.
    std::optional<std::string> Read(int area, bool isUnion) {
        std::optional<std::string> got;
        ask().GetData(
            area, [&](const std::string& text) { got = text; }, isUnion);
        // The callback writes to the local variable got through a reference, so the request has to
        // end before this function returns.
        Settle();
        return got;
    }

    std::vector<std::string> dialogs;
    std::function<void()> retryAction;
};

TEST_F(CloudTest, RequestIdsDigestsAndTheSignedBody) {
    // Area 0 adds no suffix, and the shared record ignores the area: areas 0 and 3 give the same
    // id when isUnion is true.
    struct Case {
        int area;
        bool isUnion;
        const char* id;
    } ids[] = {{0, false, "tidelorn+abc"},
               {2, false, "tidelorn+abc+2"},
               {0, true, "tidelorn+abc+union"},
               {3, true, "tidelorn+abc+union"}};
    for (auto& c : ids) EXPECT_EQ(ask().RequestId(c.area, c.isUnion), c.id);

    EXPECT_EQ(ServerAsk::MD5(""), "");
    EXPECT_EQ(ServerAsk::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // For text outside ASCII only the form is checked: 32 lower-case hex digits.
    std::string fish = ServerAsk::MD5("鱼");
    EXPECT_EQ(fish.size(), 32u);
    EXPECT_EQ(fish.find_first_not_of("0123456789abcdef"), std::string::npos);

    // With the clock standing still, the timestamp in the body can be compared exactly. The
    // expected value has to be read before ClearFixed lets time run on.
    Clock::SetFixed(*Clock::ParseIso("2026-12-24T10:00:00"));
    // The payload itself contains quotes and backslashes, so it survives only if ReqJson escapes
    // it as a JSON string and ReadReq undoes exactly that.
    std::string body = ask().ReqJson(R"({"a":"\"x\""})", 2, false);
    const int64_t now = Clock::UnixMillis();
    Clock::ClearFixed();
    auto req = CloudRecords::ReadReq(body);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->timestamp, now);
    // rfind with position 0 is a test for a prefix, so this also pins the order of the fields:
    // openid first, then timestamp.
    EXPECT_EQ(body.rfind(R"({"openid":"tidelorn+abc+2","timestamp":)", 0), 0u) << body;
    EXPECT_NE(body.find(R"(,"sign":")"), std::string::npos);
    EXPECT_EQ(req->data, R"({"a":"\"x\""})");
    // The signature is built in two steps: the digest of id plus signing text, then the digest of
    // id, timestamp and that first digest. Changing the order of the parts on one side alone makes
    // the service refuse the request.
    std::string inner = ServerAsk::MD5(std::string("tidelorn+abc+2") + test::kTestSigningText);
    EXPECT_EQ(req->sign, ServerAsk::MD5("tidelorn+abc+2" + std::to_string(req->timestamp) + inner));
    // The signing text goes into the digest but must not itself appear in what is sent.
    EXPECT_EQ(body.find(test::kTestSigningText), std::string::npos);
}

TEST_F(CloudTest, SetServerAPIChoosesTheFirstGroupHoldingThePlayersNumber) {
    // Groups 2 and 3 both hold 5, so a player with number 5 shows that the first match wins.
    auto config = [](uint32_t modnum) {
        RspConfigData c;
        c.modnum = modnum;
        c.groupsInfo = {{1, {1, 2}, {"http://a"}}, {2, {5, 97}, {"http://b"}}, {3, {5}, {"http://c"}}};
        return c;
    };
    struct Case {
        const char* id;
        uint32_t modnum;
        const char* api;
    } cases[] = {
        {"player7", 10, "http://b"},   // '7' is 55, 55 % 10 = 5
        {"player3", 10, "http://a"},   // '3' is 51
        {"a", 0, "http://b"},          // modnum 0 uses the value itself: 'a' is 97
        {"player9", 10, "unchanged"},  // no group holds 7
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Set again for every case, so that a round without a match cannot pass or fail because of
        // the address left by the round before.
        ask().ApiUrl = "unchanged";
        ask().configData = config(c.modnum);
        ask().SetOpenId(c.id);
        ask().SetServerAPI();
        EXPECT_EQ(ask().ApiUrl, c.api);
    }
    // Without a configuration there are no groups to search, and the address stays as it was.
    ask().configData.reset();
    ask().SetServerAPI();
    EXPECT_EQ(ask().ApiUrl, "unchanged");
}

TEST_F(CloudTest, WithTheCloudOffEveryCallAnswersAtOnceAndSendsNothing) {
    ask().SERVER_OPEN = false;
    // Addresses are filled in so that the silence comes from SERVER_OPEN and not from a missing
    // address.
    ask().cfgUrls = {"http://127.0.0.1:9/config"};
    ask().ApiUrl = "http://127.0.0.1:9/api";
    int calls = 0;
    std::string text = "unset";
    ask().GetConfigUrl([&] { ++calls; }, [&](const std::string&) { ADD_FAILURE(); });
    ask().GetData(
        0, [&](const std::string& t) { text = t, ++calls; }, true);
    ask().UpdateData(
        "{}", 0, [&] { ++calls; }, false);
    CloudUpload::Saved("{}", 0, false);
    // No frame has run up to here, so the three callbacks were called inside the calls themselves.
    // Saved takes no callback and adds nothing to the count.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(text, "");
    EXPECT_TRUE(NetIdle());
    EXPECT_EQ(HttpManager::Queued(), 0u);
    // The cloud on without configuration addresses: the fetch is skipped too.
    ask().SERVER_OPEN = true;
    ask().cfgUrls.clear();
    ask().GetConfigUrl([&] { ++calls; }, nullptr);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(NetIdle());
}

TEST_F(CloudTest, AConfigurationThatDoesNotParseFailsOnlyWhenNoneWasReadBefore) {
    test::LoopbackServer server;
    server.server.Get("/good", [](const httplib::Request&, httplib::Response& r) {
        r.set_content(R"({"modnum":10,"groupsInfo":[],"OAuth":["https://o1"],"ranking":["https://r1"]})",
                      "application/json");
    });
    server.server.Get(
        "/bad", [](const httplib::Request&, httplib::Response& r) { r.set_content("<html>", "text/html"); });
    server.Start();
    std::vector<std::string> outcome;
    // Fetches from one path and waits for the end, adding one entry to outcome: "ok" or the error
    // text.
    auto fetch = [&](const std::string& path) {
        ask().cfgUrls = {server.Url(path)};
        ask().GetConfigUrl([&] { outcome.push_back("ok"); },
                           [&](const std::string& e) { outcome.push_back(e); });
        Settle();
    };
    fetch("/bad");
    fetch("/good");
    // Each list in the document has a single entry, which becomes the address.
    EXPECT_EQ(ask().OAuthUrl, "https://o1");
    EXPECT_EQ(ask().RankUrl, "https://r1");
    fetch("/bad");
    // The first bad answer is an error because there is nothing to fall back on. The second one
    // comes after a good configuration, so the success callback runs and the old values stay in
    // use.
    EXPECT_EQ(outcome, (std::vector<std::string>{"服务器配置解析错误(1)", "ok", "ok"}));
    EXPECT_EQ(ask().configData->modnum, 10u);
}

TEST_F(CloudTest, HttpManagerStartsOneQueuedRequestAFrameAndEndsEachInOneCallback) {
    test::LoopbackServer server;
    server.server.Post("/echo", [](const httplib::Request& q, httplib::Response& r) {
        r.set_content(q.get_header_value("X-Kind") + ":" + q.body, "text/plain");
    });
    server.server.Get("/fail", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
    server.Start();
    std::vector<std::string> ends;
    // Queues one request whose end is written to ends with a prefix telling which callback ran. A
    // request that ended twice would show as an extra entry.
    auto make = [&](const std::string& path, HttpManager::HttpType type, const std::string& body) {
        auto http = std::make_shared<HttpManager::HttpBase>();
        http->url = server.Url(path);
        http->httpType = type;
        http->data = body;
        http->headers["X-Kind"] = "fish";
        http->onComplete = [&ends](const std::string& text) { ends.push_back("ok " + text); };
        http->onError = [&ends](const std::string& error) { ends.push_back("error " + error); };
        HttpManager::Request(http);
    };
    make("/echo", HttpManager::POST, "鱼");
    make("/fail", HttpManager::GET, "ignored");
    make("/echo", HttpManager::POST, "");
    EXPECT_EQ(HttpManager::Queued(), 3u);
    // One frame takes one request off the queue, whether or not the one before has been answered:
    // 3, then 2, then 1.
    Frames(1);
    EXPECT_EQ(HttpManager::Queued(), 2u);
    Frames(1);
    EXPECT_EQ(HttpManager::Queued(), 1u);
    Settle();
    // The requests can overlap and so finish in any order; sorting makes the comparison
    // independent of that.
    std::sort(ends.begin(), ends.end());
    EXPECT_EQ(ends,
              (std::vector<std::string>{"error " + server.Url("/fail") + " answered with HTTP status 500",
                                        "ok fish:", "ok fish:鱼"}));
}

TEST_F(CloudTest, RecordsGoToTheServiceAndComeBack) {
    CloudServiceRunner service("roundtrip");
    ask().ApiUrl = service.Url("/api");
    bool stored = false;
    // The two updates name the same area but have different ids, one ending in +2 and one in
    // +union, so neither overwrites the other.
    ask().UpdateData(R"({"money":7})", 2, [&] { stored = true; }, false);
    ask().UpdateData(R"({"roles":[0,3]})", 2, nullptr, true);
    Settle();
    EXPECT_TRUE(stored);
    EXPECT_EQ(Read(2, false), R"({"money":7})");
    // Written with area 2 and read with area 0: the shared record is the same one for all areas.
    EXPECT_EQ(Read(0, true), R"({"roles":[0,3]})");
    // Nothing was stored for area 1. That is a successful read with empty text, not a failure.
    EXPECT_EQ(Read(1, false), "");
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(CloudTest, ReadFailuresShowTheRetryDialogAndNeverAnEmptyRecord) {
    CloudServiceRunner service("faults");
    test::LoopbackServer fake;
    fake.server.Post("/slow", [](const httplib::Request&, httplib::Response& r) {
        // Longer than the request timeout of 1 s set below. The answer itself would be a valid
        // success, so only the time limit can make this case fail.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        r.set_content(R"({"ret":0,"msg":""})", "application/json");
    });
    fake.server.Post("/500", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
    fake.server.Post("/garbage", [](const httplib::Request&, httplib::Response& r) {
        r.set_content("ok!", "text/plain");
    });
    fake.server.Post("/badrecord", [](const httplib::Request&, httplib::Response& r) {
        // The outer answer is valid JSON and reports success, but the record inside it does not
        // parse. This gets a dialog text of its own, apart from an unreachable service.
        r.set_content(R"({"ret":0,"msg":"{broken"})", "application/json");
    });
    fake.Start();
    test::LoopbackServer closed;
    // Started and stopped again to get an address on this machine where nothing listens any more,
    // so the connection is refused.
    closed.Start();
    const std::string refused = closed.Url("/api");
    closed.Stop();
    ask().requestTimeout = 1;
    LoadTables(0);  // the suite plays in English
    // The dialog gives the player a sentence of their language; what went wrong is in the log.
    const std::string unreachable = LocalInit::Text("cloudreadfailed");
    // In the wrong signature case the address is that of the working service and only the signing
    // text differs, so the refusal comes from the service's own check.
    struct Case {
        std::string name, api, signingText, dialog, logPart;
    } cases[] = {
        {"refused", refused, test::kTestSigningText, unreachable, "failed"},
        {"timeout", fake.Url("/slow"), test::kTestSigningText, unreachable, "did not answer within 1 s"},
        {"HTTP 500", fake.Url("/500"), test::kTestSigningText, unreachable, "HTTP status 500"},
        {"not JSON", fake.Url("/garbage"), test::kTestSigningText, unreachable, "ok!"},
        {"broken record", fake.Url("/badrecord"), test::kTestSigningText, LocalInit::Text("clouddamaged"),
         "{broken"},
        {"wrong signature", service.Url("/api"), "0123456789",
         FillText(LocalInit::Text("cloudreadrefused"), {"2"}), "拒绝"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the size check below counts the dialogs of this case alone.
        dialogs.clear();
        ask().ApiUrl = c.api;
        ask().SetSigningText(c.signingText);
        LogCapture log;
        auto got = Read(0, true);
        // An empty text is also the answer for a player without a record. A failure reported that
        // way would look like a new player and could lead to progress being overwritten.
        EXPECT_FALSE(got) << "success ran with '" << got.value_or("") << "'";
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0], c.dialog);
        EXPECT_TRUE(log.Contains(c.logPart, LogLevel::Error)) << c.logPart;
    }
    // The dialog's retry repeats the read; with the right signing text it now succeeds.
    std::optional<std::string> got;
    // The last case left the working address and the wrong signing text in place, so this read
    // fails first and leaves its retry in retryAction.
    ask().GetData(
        0, [&](const std::string& t) { got = t; }, true);
    Settle();
    ask().SetSigningText(test::kTestSigningText);
    // Succeeds only because the retry signs the request anew; a body kept from the first attempt
    // would carry the old signature and be refused again.
    retryAction();
    Settle();
    // An optional without a value does not equal "", so this proves that the success callback ran.
    // The text is empty because no shared record was stored.
    EXPECT_EQ(got, "");
}

TEST_F(CloudTest, UploadsAreCoalescedAndTheLatestTextWins) {
    CloudServiceRunner service("coalesce");
    ask().ApiUrl = service.Url("/api");
    LogCapture log;
    size_t mostInFlight = 0;
    for (int i = 1; i <= 5; ++i) {
        CloudUpload::Saved(R"({"money":)" + std::to_string(i) + "}", 0, false);
        // Measured straight after Saved and before the frame, when a second request for the same
        // record would show up in one of the two counts.
        mostInFlight = std::max(mostInFlight, Http::Pending() + HttpManager::Queued());
        Frames(1);
    }
    // Saved after the loop, because the shared record has a request of its own and would raise
    // mostInFlight.
    CloudUpload::Saved(R"({"roles":[0]})", 0, true);
    EXPECT_TRUE(CloudUpload::Busy());
    ASSERT_TRUE(test::FramesUntil([] { return !CloudUpload::Busy(); }));
    EXPECT_LE(mostInFlight, 1u);
    EXPECT_EQ(service.store.Get("tidelorn+abc")->data, R"({"money":5})");
    EXPECT_EQ(service.store.Get("tidelorn+abc+union")->data, R"({"roles":[0]})");
    size_t posts = 0;
    // Counts the log lines that start with this text; each comparison adds 0 or 1.
    for (auto& line : log.lines()) posts += line.text.rfind("UpdateData [POST]", 0) == 0;
    EXPECT_LE(posts, 3u) << "the first area text, the latest one, and the shared record";
    // The same text again is not sent again.
    CloudUpload::Saved(R"({"money":5})", 0, false);
    // Checked without running a frame: Saved compares with the text already uploaded and starts
    // nothing.
    EXPECT_FALSE(CloudUpload::Busy());
}

// Two uploads fail while the network is down: one dialog, and its one retry repeats both.
TEST_F(CloudTest, FailuresWhileTheRetryDialogIsOpenShareIt) {
    // Takes away the fixture's hook so that failures reach the Tips dialog built below.
    ServerAsk::showRetry = nullptr;
    Node* root = Node::Create("Tips");
    Node* dialog = Node::Create("Dialog", root);
    dialog->SetActive(false);
    auto* tips = root->AddComponent<Tips>();
    tips->dialogObj = dialog;
    test::LoopbackServer closed;
    closed.Start();
    ask().ApiUrl = closed.Url("/api");
    closed.Stop();
    CloudUpload::Saved(R"({"money":1})", 0, false);
    CloudUpload::Saved(R"({"roles":[0]})", 0, true);
    Settle();
    EXPECT_TRUE(dialog->activeSelf());

    CloudServiceRunner service("shared-dialog");
    // The retries have to use the address valid when they run, not the one their uploads first
    // failed with.
    ask().ApiUrl = service.Url("/api");
    // A single click: both records arriving below shows that the open dialog kept the retry of
    // each upload.
    tips->OnClickOk();
    Settle();
    EXPECT_FALSE(CloudUpload::Busy());
    EXPECT_EQ(service.store.Get("tidelorn+abc")->data, R"({"money":1})");
    EXPECT_EQ(service.store.Get("tidelorn+abc+union")->data, R"({"roles":[0]})");
}

TEST_F(CloudTest, QuitSendsWhatIsNotUploadedYetAndWaitsForIt) {
    CloudServiceRunner service("quit");
    CloudUpload::FlushOnQuit(0);  // nothing saved: returns at once
    ask().ApiUrl = service.Url("/api");
    CloudUpload::Saved(R"({"money":11})", 1, false);
    // No frame runs between Saved and the checks, so this call has to start the queued request and
    // wait for its answer itself.
    CloudUpload::FlushOnQuit();
    EXPECT_FALSE(CloudUpload::Busy());
    ASSERT_TRUE(service.store.Get("tidelorn+abc+1"));
    EXPECT_EQ(service.store.Get("tidelorn+abc+1")->data, R"({"money":11})");
}

// A hidden web page may get no further frame: leaving sends at once what waits, then the answers still
// come back while the program lives.
TEST_F(CloudTest, LeavingSendsWhatIsNotUploadedYetAtOnce) {
    CloudServiceRunner service("leave");
    ask().ApiUrl = service.Url("/api");
    EXPECT_EQ(CloudUpload::FlushOnLeave(), 0) << "nothing saved";
    CloudUpload::Saved(R"({"money":7})", 2, false);
    EXPECT_EQ(HttpManager::Queued(), 1u) << "normally the request starts in the next frame";
    // The result counts uploads not yet confirmed: 1 here, and 0 again once the answer has
    // arrived.
    EXPECT_EQ(CloudUpload::FlushOnLeave(), 1);
    // Unlike FlushOnQuit this does not wait. It moves the request out of the queue, and the frames
    // below bring in the answer.
    EXPECT_EQ(HttpManager::Queued(), 0u);
    EXPECT_GE(Http::Pending(), 1u) << "sent without a frame";
    ASSERT_TRUE(test::FramesUntil([] { return !CloudUpload::Busy(); }));
    ASSERT_TRUE(service.store.Get("tidelorn+abc+2"));
    EXPECT_EQ(service.store.Get("tidelorn+abc+2")->data, R"({"money":7})");
    EXPECT_EQ(CloudUpload::FlushOnLeave(), 0) << "everything confirmed";
    Settle();
    // Afterwards requests wait for the frame again.
    CloudUpload::Saved(R"({"money":8})", 2, false);
    EXPECT_EQ(HttpManager::Queued(), 1u);
    // Lets the second upload finish while the service, a local of this test, still exists.
    Settle();
}

TEST_F(CloudTest, ACloudRecordThatReplacesADifferentLocalFileKeepsItAside) {
    LoadTables(0);
    ask().SetOpenId("local");
    auto& dc = DataCenter::Instance();
    const std::string file = SaveFiles::UnionFile("local");
    const std::string localText = R"({"roles":[0,4],"ships":[0]})";
    dc.SaveFileData(file, localText, true);
    // Returns the name of a file set aside for this save, or an empty string when there is none.
    auto aside = [&] {
        std::string name;
        for (auto& e : std::filesystem::directory_iterator(dir_))
            if (e.path().filename().string().rfind(file + ".replaced-", 0) == 0)
                name = e.path().filename().string();
        return name;
    };
    GameData::Single().LoadDataUnion(localText);
    EXPECT_EQ(aside(), "") << "the same text replaces nothing";
    EXPECT_TRUE(dc.IsFileExist(file));

    GameData::Single().LoadDataUnion(R"({"roles":[0,2],"ships":[0]})");
    EXPECT_EQ(GameData::Single().Roles(), (std::vector<int>{0, 2}));
    ASSERT_NE(aside(), "");
    EXPECT_EQ(dc.LoadFileData(aside(), true), localText);
    // Loading changes only the data in memory, so right after it the old text exists twice: in the
    // save file and in the copy set aside.
    EXPECT_EQ(dc.LoadFileData(file, true), localText) << "the file itself changes with the next save";
}

// rodLevel 2 uploaded; next session the service answers 500, rodLevel 3 bought, the quit's upload
// fails: the next start let the older cloud record win and kept the newer file only as ".replaced-…".
// A pending upload is remembered beside the save and the local copy goes up instead; without one the
// cloud copy still wins (progress made on another device).
TEST_F(CloudTest, ALocalSaveWhoseUploadNeverFinishedIsKeptAndUploadedAtTheNextStart) {
    LoadTables(0);
    CloudServiceRunner service("pending");
    test::LoopbackServer failing;
    failing.server.Post("/api", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    failing.Start();
    auto& gd = GameData::Single();
    // Plays the start of a new session: the uploader's memory is cleared, both records are read,
    // and the game data is emptied and loaded again. A failed read is passed on as empty text, so
    // the local files have to supply the progress. The reference gd stays valid because the single
    // object is assigned to, not replaced.
    auto start = [&](const std::string& api) {
        CloudUpload::Reset();
        ask().ApiUrl = api;
        auto shared = Read(0, true);
        auto area = Read(0, false);
        gd = GameData{};
        gd.LoadDataUnion(shared.value_or(""));
        gd.LoadDataMap(area.value_or(""));
    };
    auto asideFiles = [&] {
        int n = 0;
        for (auto& e : std::filesystem::directory_iterator(dir_))
            n += e.path().filename().string().find(".replaced-") != std::string::npos;
        return n;
    };
    // Gives the rodLevel held by the service, or 0 while it has no record for area 0.
    auto storedRod = [&] {
        auto rec = service.store.Get("tidelorn+abc");
        return rec ? SaveJson::ReadMap(rec->data)->rodLevel : 0;
    };

    start(service.Url("/api"));
    gd.SetRodLevel(2);
    gd.SaveData();
    ASSERT_TRUE(test::FramesUntil([] { return !CloudUpload::Busy(); }));
    EXPECT_EQ(storedRod(), 2);
    EXPECT_FALSE(CloudUpload::Pending(0, false));

    start(failing.Url("/api"));
    gd.SetRodLevel(3);
    {
        LogCapture log;
        gd.SaveData();
        // The upload cannot succeed against this server, so a short limit keeps the quit from
        // holding up the test.
        CloudUpload::FlushOnQuit(0.5);
    }
    EXPECT_TRUE(CloudUpload::Pending(0, false));
    EXPECT_EQ(storedRod(), 2);

    // The service still has rodLevel 2 and the local file has 3. The pending mark outlives the
    // Reset in start, so 3 is loaded, nothing is set aside, and the local text is uploaded.
    start(service.Url("/api"));
    EXPECT_EQ(gd.RodLevel(), 3);
    EXPECT_EQ(asideFiles(), 0);
    ASSERT_TRUE(test::FramesUntil([] { return !CloudUpload::Busy(); }));
    EXPECT_EQ(storedRod(), 3);
    EXPECT_FALSE(CloudUpload::Pending(0, false));

    // Another device stored rodLevel 4 meanwhile; nothing is pending here: the cloud copy wins.
    ask().UpdateData(R"({"rodLevel":4})", 0, nullptr, false);
    // UpdateData was called directly and not through CloudUpload, so no pending mark was made and
    // the local file still says rodLevel 3.
    Settle();
    start(service.Url("/api"));
    EXPECT_EQ(gd.RodLevel(), 4);
    // Only the area record differs from its local file, so one copy is set aside and the shared
    // file is left alone.
    EXPECT_EQ(asideFiles(), 1);
    EXPECT_TRUE(dialogs.size() >= 1);  // the failing session's retry dialog
}

// A cloud channel from the start: the configuration fails three times (three dialogs, each retry
// starts over), then the login stand-in gives the id, the records come from the service and the
// game scene is entered with save files named after that id.
TEST_F(CloudTest, ACloudChannelRetriesTheConfigurationThenLogsInAndEnters) {
    SceneManager::SetBuildList({"Start", "VavivudAzori"});
    WriteAsset("scenes/Start.json", R"({"roots": [{"name": "Main Camera"}]})");
    WriteAsset("scenes/VavivudAzori.json", R"({"roots": [{"name": "Dock"}]})");
    WriteAsset("areas/Scene_0.json", R"({"name": "Scene_0"})");
    SceneManager::LoadSceneNow("Start");
    LoadTables(0);
    CloudServiceRunner service("channel");
    // Atomic because the server handles requests on its own threads while the test reads the
    // count.
    std::atomic<int> configCalls{0};
    test::LoopbackServer configServer;
    configServer.server.Get("/config", [&](const httplib::Request&, httplib::Response& r) {
        // Requests 1 to 3 get status 503; the fourth gets the real configuration document.
        if (++configCalls <= 3) {
            r.status = 503;
            return;
        }
        r.set_content(service.service->ConfigDocument(), "application/json");
    });
    configServer.Start();
    ask().cfgUrls = {configServer.Url("/config")};
    const std::string playerId = DesktopLogin::PlayerId();
    // The service already holds this player's progress.
    ask().SetOpenId(playerId);
    ask().ApiUrl = service.Url("/api");
    ask().UpdateData(R"({"money":321,"maxDepth":40})", 0, nullptr, false);
    Settle();
    // Emptied after storing the record, so the login has to find the address through the
    // configuration. The check on ApiUrl near the end would prove nothing otherwise.
    ask().ApiUrl.clear();

    LogCapture log;
    auto* variant = Node::Create("Login")->AddComponent<StartWechat>();
    Ref<StartWechat> ref(variant);
    variant->StartLogin(nullptr);
    for (int shown = 1; shown <= 3; ++shown) {
        // Waiting for an exact count shows that each failed attempt opens one dialog and that no
        // new attempt begins before the retry is run.
        ASSERT_TRUE(test::FramesUntil([&] { return dialogs.size() == size_t(shown); })) << shown;
        EXPECT_EQ(dialogs.back(), LocalInit::Text("cloudconnectfailed"));
        // While the configuration is missing, the progress text must not claim that the login has
        // begun.
        EXPECT_NE(ref->progress.text, LocalInit::Text("loggingin"));
        retryAction();
    }
    ASSERT_TRUE(test::FramesUntil([&] { return SceneManager::ActiveScene().name == "VavivudAzori"; }));
    EXPECT_EQ(dialogs.size(), 3u);
    EXPECT_TRUE(log.Contains("answered with HTTP status 503", LogLevel::Error));
    // Three failed fetches and the one that succeeded; a higher number would mean a retry had sent
    // more than one request.
    EXPECT_EQ(configCalls.load(), 4);
    EXPECT_EQ(ask().OpenId(), playerId);
    EXPECT_EQ(ask().ApiUrl, service.Url("/api"));
    // The value stored on the service before the login, so the record was really read from there
    // and not started afresh.
    EXPECT_EQ(GameData::Single().Money(), 321);
    EXPECT_EQ(GameData::Single().dataPath, SaveFiles::AreaFile(playerId, 0));
    EXPECT_EQ(GameData::Single().dataUnionPath, SaveFiles::UnionFile(playerId));
    EXPECT_EQ(DesktopLogin::PlayerId(), playerId) << "the stand-in keeps its id";
}

}  // namespace
}  // namespace tl
