// Several save service instances on one PostgreSQL database (a real server the test starts): any
// instance answers any request, a replay is caught by whichever instance it reaches, a killed instance
// loses no write it acknowledged, and a lost database connection is tried again.
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "support/CloudProcess.h"
#include "support/CloudServiceRunner.h"
#include "support/TempPostgres.h"

namespace tl {
namespace {

using cloud::CloudService;
using test::CloudServiceRunner;

int64_t WallNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

RspUserData Call(int port, const std::string& cmd, const std::string& body) {
    httplib::Client client("127.0.0.1", port);
    auto r = client.Post("/api?cmd=" + cmd, body, "application/json");
    if (!r || r->status != 200) return RspUserData{-1, "no answer"};
    return CloudRecords::ReadRsp(r->body).value_or(RspUserData{-1, "not an answer"});
}

class CloudPostgresTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<test::TempPostgres>();
        uri = server->CreateDatabase("tidelorn_saves");
    }
    std::unique_ptr<test::TempPostgres> server;
    std::string uri;
};

TEST_F(CloudPostgresTest, InstancesShareRecordsAndCatchEachOthersReplays) {
    // Two instances that start together both create (or find) the tables.
    std::unique_ptr<CloudServiceRunner> a, b;
    std::thread startA(
        [&] { a = std::make_unique<CloudServiceRunner>("a", cloud::CloudServiceOptions{}, uri); });
    std::thread startB(
        [&] { b = std::make_unique<CloudServiceRunner>("b", cloud::CloudServiceOptions{}, uri); });
    startA.join();
    startB.join();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->store.SchemaVersion(), cloud::CloudStore::kSchemaVersion);
    int pa = a->service->port(), pb = b->service->port();

    const std::string id = "tidelorn+shared+union";
    int64_t t = WallNow();
    std::string first = CloudServiceRunner::Signed(id, t, R"({"money":1})");
    ASSERT_EQ(Call(pa, "TCset", first).ret, CloudService::Ok);
    EXPECT_EQ(Call(pb, "TCget", CloudServiceRunner::Signed(id, t + 1, "")).msg, R"({"money":1})");
    ASSERT_EQ(Call(pb, "TCset", CloudServiceRunner::Signed(id, t + 2, R"({"money":2})")).ret,
              CloudService::Ok);
    EXPECT_EQ(Call(pa, "TCget", CloudServiceRunner::Signed(id, t + 3, "")).msg, R"({"money":2})");

    // The request A accepted, sent again to B (and to A): refused, and the record stays.
    EXPECT_EQ(Call(pb, "TCset", first).ret, CloudService::Replayed);
    EXPECT_EQ(Call(pa, "TCset", first).ret, CloudService::Replayed);
    EXPECT_EQ(b->store.Get(id)->data, R"({"money":2})");
    // Many copies of one fresh request at once, spread over both: exactly one is taken.
    std::string once = CloudServiceRunner::Signed(id, t + 4, R"({"money":3})");
    std::atomic<int> taken{0}, refused{0};
    std::vector<std::thread> copies;
    for (int i = 0; i < 16; ++i)
        copies.emplace_back([&, i] {
            int ret = Call(i % 2 ? pa : pb, "TCset", once).ret;
            (ret == CloudService::Ok ? taken : refused)++;
        });
    for (auto& c : copies) c.join();
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(refused, 15);
    EXPECT_EQ(a->service->PurgeSeen(), 0) << "fresh signatures must stay";

    httplib::Client health("127.0.0.1", pb);
    auto h = health.Get("/health");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->status, 200);
}

TEST_F(CloudPostgresTest, ALostConnectionIsTriedAgainAndHealthTellsWhenTheDatabaseIsGone) {
    CloudServiceRunner runner("lost", {}, uri);
    int port = runner.service->port();
    const std::string id = "tidelorn+lost";
    int64_t t = WallNow();
    ASSERT_EQ(Call(port, "TCset", CloudServiceRunner::Signed(id, t, R"({"v":1})")).ret, CloudService::Ok);

    // Every connection of the service is cut between two requests: the next one still succeeds.
    server->Admin("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = 'tidelorn_saves'");
    EXPECT_EQ(Call(port, "TCset", CloudServiceRunner::Signed(id, t + 1, R"({"v":2})")).ret, CloudService::Ok);

    server->Stop();
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(30);
    auto down = client.Get("/health");
    ASSERT_TRUE(down);
    EXPECT_EQ(down->status, 503);
    RspUserData failed = Call(port, "TCset", CloudServiceRunner::Signed(id, t + 2, R"({"v":3})"));
    EXPECT_EQ(failed.ret, CloudService::StoreFailed) << failed.msg;

    server->Start();
    auto up = client.Get("/health");
    ASSERT_TRUE(up);
    EXPECT_EQ(up->status, 200);
    EXPECT_EQ(Call(port, "TCget", CloudServiceRunner::Signed(id, t + 3, "")).msg, R"({"v":2})");
}

// Writers that each count up their own record; the number acknowledged last per writer.
struct Writers {
    static constexpr int kCount = 16;
    std::atomic<int> port[kCount];
    std::atomic<int64_t> acked[kCount] = {};
    std::atomic<bool> running{true};
    std::vector<std::thread> threads;

    void Start(int firstPort) {
        for (int i = 0; i < kCount; ++i) {
            port[i] = firstPort;
            threads.emplace_back([this, i] {
                int64_t stamp = WallNow();
                int current = -1;
                std::unique_ptr<httplib::Client> client;
                for (int64_t n = 1; running; ++n) {
                    if (port[i] != current) {
                        current = port[i];
                        client = std::make_unique<httplib::Client>("127.0.0.1", current);
                        client->set_keep_alive(true);
                        client->set_read_timeout(10);
                    }
                    stamp = std::max(stamp + 1, WallNow());
                    std::string body =
                        CloudServiceRunner::Signed(Id(i), stamp, "{\"n\":" + std::to_string(n) + "}");
                    auto r = client->Post("/api?cmd=TCset", body, "application/json");
                    auto answer = r && r->status == 200 ? CloudRecords::ReadRsp(r->body) : std::nullopt;
                    if (answer && answer->ret == CloudService::Ok) acked[i] = n;
                    if (!r) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            });
        }
    }
    void Stop() {
        running = false;
        for (auto& t : threads) t.join();
    }
    static std::string Id(int i) { return "tidelorn+writer" + std::to_string(i); }
    int64_t Total() const {
        int64_t total = 0;
        for (auto& a : acked) total += a;
        return total;
    }
    // Until `count` writes were acknowledged in all (at most 20 s).
    void WaitForAcks(int64_t count) const {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Total() < count && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Every writer's record in the database holds at least what it was last told was stored.
    void ExpectKept(const std::string& db) {
        auto store = cloud::CloudStore::Open(db, nullptr);
        ASSERT_TRUE(store);
        int64_t total = 0;
        for (int i = 0; i < kCount; ++i) {
            SCOPED_TRACE(Id(i));
            int64_t acknowledged = acked[i];
            total += acknowledged;
            auto record = store->Get(Id(i));
            int64_t stored = record ? nlohmann::json::parse(record->data)["n"].get<int64_t>() : 0;
            EXPECT_GE(stored, acknowledged) << "an acknowledged write was lost";
        }
        EXPECT_GT(total, 0) << "nothing was written";
    }
};

TEST(CloudKillTest, KillingAnInstanceDuringWritesLosesNoAcknowledgedWrite) {
    test::TempPostgres server;
    std::string uri = server.CreateDatabase("tidelorn_kill");
    std::string dir = std::filesystem::temp_directory_path() / ("tl-cloud-kill-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    { std::ofstream(dir + "/signing.txt") << test::kTestSigningText; }
    std::string sqlite = dir + "/saves.db";
    for (const std::string& db : {uri, sqlite}) {
        SCOPED_TRACE(db);
        auto args = [&](const std::string& name) {
            return std::vector<std::string>{
                "--db", db, "--port", "0", "--signing-text-file", dir + "/signing.txt"};
        };
        auto a = std::make_unique<test::CloudProcess>(args("a"), dir + "/a");
        int pa = a->WaitListening();
        ASSERT_GT(pa, 0) << a->Err();
        // With PostgreSQL a second instance takes over the writers; an SQLite file has one instance,
        // started again after the kill.
        bool shared = cloud::CloudStore::IsPostgres(db);
        std::unique_ptr<test::CloudProcess> b;
        int pb = 0;
        if (shared) {
            b = std::make_unique<test::CloudProcess>(args("b"), dir + "/b");
            pb = b->WaitListening();
            ASSERT_GT(pb, 0) << b->Err();
        }
        Writers writers;
        writers.Start(pa);
        // Killed in the middle of the writes, once they run (a loaded machine starts slowly).
        writers.WaitForAcks(100);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        a->Kill(SIGKILL);
        // What A acknowledged is all there, before anything else writes.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        writers.ExpectKept(db);
        if (!shared) {
            b = std::make_unique<test::CloudProcess>(args("b"), dir + "/b");
            pb = b->WaitListening();
            ASSERT_GT(pb, 0) << b->Err();
        }
        for (auto& p : writers.port) p = pb;
        writers.WaitForAcks(writers.Total() + 100);
        writers.Stop();
        b->Kill(SIGKILL);
        writers.ExpectKept(db);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tl
