/*
 * Checks the save service's rules for accepting, refusing and storing signed requests. Most tests
 * hand bodies straight to the service and set its clock by hand, so time limits can be tested to
 * the millisecond; one goes over HTTP with the real clock. An accepted request uses up its
 * signature, so steps that should succeed sign with a new timestamp each time. The last tests open
 * the database file through the store itself, to see what outlives a service and how a file with
 * older tables is taken over.
 */
#include <gtest/gtest.h>

#include <httplib.h>
#include <sqlite3.h>

#include "support/CloudServiceRunner.h"

namespace tl {
namespace {

using cloud::CloudService;
using test::CloudServiceRunner;

// A fixed time in milliseconds, the start of the clock in every fixture test; offsets are counted
// from it.
constexpr int64_t kNow = 1'800'000'000'000;
constexpr int64_t kMinute = 60'000;

// Gives each test its own service, whose clock is the `now` member. Time stands still unless the
// test changes it.
class CloudServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so that no two tests of this fixture share a name.
        runner = std::make_unique<CloudServiceRunner>(
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Reads the member at each call, so assigning `now` moves the service's clock at once,
        // backwards too.
        runner->service->now = [this] { return now; };
    }
    // Skips HTTP: what comes back is the service's own answer, with no status code around it.
    RspUserData Call(const std::string& cmd, const std::string& body) {
        return runner->service->Handle(cmd, body);
    }

    std::unique_ptr<CloudServiceRunner> runner;
    int64_t now = kNow;
};

TEST_F(CloudServiceTest, StoresTheLatestRecordPerIdAndReadsItBack) {
    const std::string id = "tidelorn+abc+union";
    EXPECT_EQ(Call("TCget", CloudServiceRunner::Signed(id, kNow, "")).msg, "") << "nothing stored yet";
    EXPECT_EQ(Call("TCset", CloudServiceRunner::Signed(id, kNow + 1, R"({"money":1})")).ret,
              CloudService::Ok);
    now += kMinute;
    EXPECT_EQ(Call("TCset", CloudServiceRunner::Signed(id, now, R"({"money":2})")).ret, CloudService::Ok);
    // This id is the beginning of the other one. It must have a record of its own, so the 9 must
    // not show up in the read below.
    EXPECT_EQ(Call("TCset", CloudServiceRunner::Signed("tidelorn+abc", now + 1, R"({"money":9})")).ret, 0);

    RspUserData got = Call("TCget", CloudServiceRunner::Signed(id, now + 2, ""));
    EXPECT_EQ(got.ret, CloudService::Ok);
    EXPECT_EQ(got.msg, R"({"money":2})");
    auto stored = runner->store.Get(id);
    ASSERT_TRUE(stored);
    // The first write was signed at kNow + 1, so this value shows that the second one replaced the
    // time along with the data.
    EXPECT_EQ(stored->writtenAt, kNow + kMinute);
}

TEST_F(CloudServiceTest, RefusesWhatItCannotTrustAndStoresNothing) {
    const std::string id = "tidelorn+abc";
    std::string good = CloudServiceRunner::Signed(id, kNow, R"({"money":5})");
    // Has to be accepted first: the replayed case below sends exactly this body again.
    ASSERT_EQ(Call("TCset", good).ret, CloudService::Ok);
    std::string tampered = good;
    // Changes the id inside the finished body and leaves the signature as it was, so the two no
    // longer match.
    tampered.replace(tampered.find("abc"), 3, "abd");
    struct Case {
        const char* name;
        std::string cmd, body;
        int ret;
    } cases[] = {
        {"replayed", "TCset", good, CloudService::Replayed},
        {"other id, same sign", "TCset", tampered, CloudService::BadSign},
        {"wrong signing text", "TCset", CloudServiceRunner::Signed(id, kNow + 1, "{}", "0123456789"),
         CloudService::BadSign},
        {"too old", "TCset", CloudServiceRunner::Signed(id, kNow - 10 * kMinute - 1, "{}"),
         CloudService::OutOfWindow},
        {"too far ahead", "TCget", CloudServiceRunner::Signed(id, kNow + 10 * kMinute + 1, ""),
         CloudService::OutOfWindow},
        {"not json", "TCset", "{nope", CloudService::BadRequest},
        {"no sign", "TCget", R"({"openid":"tidelorn+abc","timestamp":1})", CloudService::BadRequest},
        {"record not an object", "TCset", CloudServiceRunner::Signed(id, kNow + 2, "[1]"),
         CloudService::BadRecord},
        {"unknown command", "TCdrop", CloudServiceRunner::Signed(id, kNow + 3, ""),
         CloudService::UnknownCommand},
    };
    // All cases run against the one record stored above, and each refusal must also carry a
    // message.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        RspUserData r = Call(c.cmd, c.body);
        EXPECT_EQ(r.ret, c.ret) << r.msg;
        EXPECT_FALSE(r.msg.empty());
    }
    // The cases that write carry other records or another id, so the unchanged 5 and the absent
    // second id show that none got through.
    EXPECT_EQ(runner->store.Get(id)->data, R"({"money":5})");
    EXPECT_FALSE(runner->store.Get("tidelorn+abd"));
    // At the edge of the window a fresh request still passes.
    EXPECT_EQ(Call("TCget", CloudServiceRunner::Signed(id, kNow - 10 * kMinute, "")).ret, CloudService::Ok);
}

TEST_F(CloudServiceTest, ServesOverHttpWithABodyLimitAndAConfigurationForEveryPlayer) {
    // Replaces the fixture's clock with the real one; `now` has no effect from here on. The
    // timestamps below come from this same function, so signer and service agree.
    runner->service->now = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    httplib::Client client("127.0.0.1", runner->service->port());
    auto config = client.Get("/config");
    ASSERT_TRUE(config);
    auto doc = CloudRecords::ReadConfig(config->body);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->modnum, 10u);
    ASSERT_EQ(doc->groupsInfo.size(), 1u);
    EXPECT_EQ(doc->groupsInfo[0].allow_nums.size(), 10u);
    // The address handed to players must lead back to this service, at the port it really listens
    // on.
    EXPECT_EQ(doc->groupsInfo[0].groud_url, std::vector<std::string>{runner->Url("/api")});

    int64_t t = runner->service->now();
    // The record holds a character outside ASCII, which must come back unchanged through signing,
    // JSON and HTTP.
    auto set = client.Post("/api?cmd=TCset", CloudServiceRunner::Signed("tidelorn+p", t, R"({"a":"鱼"})"),
                           "application/json");
    ASSERT_TRUE(set);
    EXPECT_EQ(CloudRecords::ReadRsp(set->body)->ret, 0);
    auto get = client.Post("/api?cmd=TCget", CloudServiceRunner::Signed("tidelorn+p", t + 1, ""),
                           "application/json");
    ASSERT_TRUE(get);
    EXPECT_EQ(CloudRecords::ReadRsp(get->body)->msg, R"({"a":"鱼"})");

    std::string huge =
        CloudServiceRunner::Signed("tidelorn+p", t + 2, "{\"x\":\"" + std::string(2 << 20, 'x') + "\"}");
    // The service answers 413 at the headers and closes after a bounded drain, so a client still
    // writing the rest may see the connection cut instead of the answer (the 413 itself is checked
    // byte by byte in CloudHttpTest); either way the record stays as it was.
    auto refused = client.Post("/api?cmd=TCset", huge, "application/json");
    if (refused) {
        EXPECT_EQ(refused->status, 413);
    }
    // A new client, because the connection of the refused one may be cut. Its read shows that the
    // earlier record is still there.
    httplib::Client again("127.0.0.1", runner->service->port());
    auto after =
        again.Post("/api?cmd=TCget", CloudServiceRunner::Signed("tidelorn+p", t + 3, ""), "application/json");
    ASSERT_TRUE(after);
    EXPECT_EQ(CloudRecords::ReadRsp(after->body)->msg, R"({"a":"鱼"})");
}

TEST_F(CloudServiceTest, SignaturesAreForgottenOnlyOnceNoRequestCanUseThem) {
    const std::string body = CloudServiceRunner::Signed("tidelorn+p", kNow, R"({"k":1})");
    ASSERT_EQ(Call("TCset", body).ret, CloudService::Ok);
    // The purge must find nothing at 20 minutes; the replay below then proves that the signature
    // was really kept.
    now = kNow + 20 * kMinute;  // two windows later: another instance's clock may still take it
    EXPECT_EQ(runner->service->PurgeSeen(), 0);
    // The clock goes back to 10 minutes, where the timestamp is still accepted. Only the
    // remembered signature can refuse the body here, hence Replayed and not OutOfWindow.
    now = kNow + 10 * kMinute;  // the edge of the window
    EXPECT_EQ(Call("TCset", body).ret, CloudService::Replayed);
    // 21 minutes and 1 ms after signing, which is 1260001 ms. The signature may go now, because
    // the timestamp alone refuses the body, as the last check shows.
    now = kNow + 21 * kMinute + 1;  // two windows and the clock margin
    EXPECT_EQ(runner->service->PurgeSeen(), 1);
    EXPECT_EQ(Call("TCset", body).ret, CloudService::OutOfWindow);
}

TEST_F(CloudServiceTest, RecordsAndUsedSignaturesSurviveARestart) {
    const std::string body = CloudServiceRunner::Signed("tidelorn+z", kNow, R"({"k":1})");
    ASSERT_EQ(Call("TCset", body).ret, 0);
    // A second store on the same file, opened while the first still runs. It can know only what
    // was written to the database, as after a restart.
    auto reopened = cloud::CloudStore::Open(runner->db, nullptr);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->Get("tidelorn+z")->data, R"({"k":1})");
    // Same signature, different record: the store goes by the signature, and the second check
    // shows that the new data was not written.
    cloud::StoreOp replay{cloud::StoreOp::Put, "tidelorn+z", CloudRecords::ReadReq(body)->sign, R"({"k":2})",
                          kNow};
    EXPECT_EQ(reopened->Apply({replay})[0].status, cloud::StoreResult::Replayed)
        << "a restart must not reopen a replay";
    EXPECT_EQ(reopened->Get("tidelorn+z")->data, R"({"k":1})");
}

TEST(CloudStoreTest, AFileFromBeforeVersionedTablesIsAdoptedAndUpgradedOnce) {
    std::string path =
        (std::filesystem::temp_directory_path() / ("tl-cloud-old-" + std::to_string(getpid()) + ".db"));
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
    sqlite3* old = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &old), SQLITE_OK);
    // Builds the older tables by hand, with one record and one used signature, so that opening has
    // something to carry over.
    ASSERT_EQ(
        sqlite3_exec(
            old,
            "CREATE TABLE records (id TEXT PRIMARY KEY, data TEXT NOT NULL, written_at INTEGER NOT NULL);"
            "CREATE TABLE seen (sign TEXT PRIMARY KEY, at INTEGER NOT NULL);"
            "INSERT INTO records VALUES ('tidelorn+old', '{\"money\":3}', 5);"
            "INSERT INTO seen VALUES ('used-sign', 5);",
            nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(old);
    // The first turn upgrades the file and the second opens the upgraded one. The store is closed
    // at the end of each turn, so the second starts from what is on disk.
    for (int open = 0; open < 2; ++open) {
        auto store = cloud::CloudStore::Open(path, nullptr);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->SchemaVersion(), cloud::CloudStore::kSchemaVersion);
        EXPECT_EQ(store->Get("tidelorn+old")->data, R"({"money":3})");
        // A read with a used signature is refused as well. The stored time of 5 is far in the
        // past, so this also shows that opening does not drop old signatures.
        cloud::StoreOp replay{cloud::StoreOp::Get, "tidelorn+old", "used-sign", "", kNow};
        EXPECT_EQ(store->Apply({replay})[0].status, cloud::StoreResult::Replayed);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}

}  // namespace
}  // namespace tl
