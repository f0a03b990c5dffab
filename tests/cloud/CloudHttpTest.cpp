// The save service's HTTP side under clients that misbehave: a taken port, bodies that do not fit,
// slow and idle connections, browsers on other origins. Bounds on time here are generous on purpose:
// they tell an answer from a hang, not fast from slow.
#include <gtest/gtest.h>

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/CloudProcess.h"
#include "support/CloudServiceRunner.h"
#include "support/RawConnection.h"

namespace tl {
namespace {

using cloud::CloudService;
using test::CloudServiceRunner;
using test::RawConnection;

// The service compares a request's timestamp with its clock, so requests here are signed with wall
// time in milliseconds. Tests that sign several requests for one id take one value and add 1, 2 or
// 3, which keeps their timestamps distinct even within one millisecond.
int64_t WallNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Builds the whole request as bytes, so that a test can join several in one write. `extra` goes
// between the fixed headers and Content-Length, so it must be whole header lines, each ending in
// CRLF. The length counts bytes, not characters.
std::string Post(const std::string& cmd, const std::string& body, const std::string& extra = "") {
    return "POST /api?cmd=" + cmd + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
           extra + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// A store that counts what reaches the database.
class CountingStore : public cloud::CloudStore {
public:
    // Takes over the inner store. A test that wants to read the counter later has to keep a raw
    // pointer before it hands this object on.
    explicit CountingStore(std::unique_ptr<cloud::CloudStore> inner) : inner_(std::move(inner)) {}
    // Adds the number of operations, not of calls, so a batch of three counts as 3. They are
    // counted before the inner store answers, so failed ones count too.
    std::vector<cloud::StoreResult> Apply(const std::vector<cloud::StoreOp>& ops) override {
        applied += ops.size();
        return inner_->Apply(ops);
    }
    int64_t Purge(int64_t beforeMs) override { return inner_->Purge(beforeMs); }
    int Parallelism() const override { return 1; }
    int SchemaVersion() override { return inner_->SchemaVersion(); }
    // Goes past the counter: looking a record up directly leaves `applied` as it was.
    std::optional<Record> Get(const std::string& id) override { return inner_->Get(id); }
    // Atomic because the service may apply operations on one thread while the test reads the count
    // on another.
    std::atomic<size_t> applied{0};

private:
    std::unique_ptr<cloud::CloudStore> inner_;
};

// The process id keeps test runs side by side apart. Calling this deletes the database of that
// name as well as building its path, so it must not be called again while the data is still
// needed.
std::string TempDb(const std::string& name) {
    auto path = std::filesystem::temp_directory_path() /
                ("tl-cloud-" + std::to_string(getpid()) + "-" + name + ".db");
    // SQLite keeps its write-ahead log and shared memory beside the database; they go too, so that
    // an old log never sits next to a new file.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
    return path.string();
}

TEST(CloudHttpTest, AServiceOnABusyPortExitsWithTwoInsteadOfSharingIt) {
    // The holder allows sharing, as a careless second copy would ask for: the service must not.
    int holder = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(holder, SOL_SOCKET, SO_REUSEPORT, &one, sizeof one);
    setsockopt(holder, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // The port stays 0, which lets the kernel pick a free one at bind; getsockname reads it back
    // below.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(holder, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(listen(holder, 4), 0);
    socklen_t len = sizeof a;
    getsockname(holder, reinterpret_cast<sockaddr*>(&a), &len);
    int port = ntohs(a.sin_port);

    std::string dir = std::filesystem::temp_directory_path() / ("tl-cloud-busy-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    { std::ofstream(dir + "/signing.txt") << "0123456789"; }
    // The inner block above has closed the signing file, so its text is on disk before the process
    // starts and reads it.
    test::CloudProcess second({"--db", dir + "/saves.db", "--port", std::to_string(port),
                               "--signing-text-file", dir + "/signing.txt"},
                              dir + "/second");
    // Both the exit code and the message are checked, since the code alone would not show that the
    // port was the reason.
    EXPECT_EQ(second.WaitExit(), 2);
    EXPECT_NE(second.Err().find("port " + std::to_string(port) + " is in use"), std::string::npos)
        << second.Err();
    close(holder);
    std::filesystem::remove_all(dir);
}

TEST(CloudHttpTest, BodiesOverTheLimitAreRefusedAtOnceAndNothingIsKept) {
    cloud::CloudServiceOptions o;
    // 65536 bytes. The declared length of 70000 is a little above it, and the record below has
    // 102400 + 8 = 102408 bytes even before it is wrapped and signed.
    o.maxBodyBytes = 64 * 1024;
    CloudServiceRunner runner("limits", o);
    const std::string id = "tidelorn+big";
    std::string record = "{\"x\":\"" + std::string(100 * 1024, 'x') + "\"}";
    std::string body = CloudServiceRunner::Signed(id, WallNow(), record);
    // With `chunk` empty and `signedBody` false, only the head is sent, and the refusal has to
    // come from the headers alone.
    struct Case {
        const char* name;
        std::string head;   // sent first
        std::string chunk;  // then sent again and again until the answer comes
        bool signedBody;    // instead: the signed record in chunks of 4 KiB, then the end
    } cases[] = {
        {"declared length far too large, no body sent",
         "POST /api?cmd=TCset HTTP/1.1\r\nHost: x\r\nContent-Length: 10000000000\r\n\r\n", "", false},
        {"declared length too large with Expect",
         "POST /api?cmd=TCset HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 70000\r\n\r\n",
         "", false},
        {"chunked, small chunks without end",
         "POST /api?cmd=TCset HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n",
         "4000\r\n" + std::string(0x4000, 'a') + "\r\n", false},
        {"chunked, one chunk declared huge",
         "POST /api?cmd=TCset HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFFFFFF\r\n",
         std::string(0x4000, 'b'), false},
        {"a signed record just over the limit, chunked",
         "POST /api?cmd=TCset HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n", "", true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawConnection conn(runner.service->port());
        ASSERT_TRUE(conn.Send(c.head));
        std::optional<RawConnection::Response> answer;
        // Counts the bytes the socket took, including those still in kernel buffers. That is why
        // the bound checked below is 8 MiB and not close to 64 KiB.
        size_t sent = c.head.size();
        if (c.signedBody) {
            for (size_t at = 0; at < body.size(); at += 0x1000) {
                std::string part = body.substr(at, 0x1000);
                char size[16];
                // Chunk sizes are written in hexadecimal: a full part of 4096 bytes is announced
                // as 1000.
                std::snprintf(size, sizeof size, "%zx\r\n", part.size());
                // A failed send is no failure of the test: the service may have answered and
                // closed already, and the answer is read below.
                if (!conn.Send(size + part + "\r\n")) break;
                sent += part.size();
            }
            conn.Send("0\r\n\r\n");
        }
        // A service that read on would take the whole stream (64 MiB).
        for (int i = 0; i < 4096 && !c.chunk.empty(); ++i) {
            if (!conn.Send(c.chunk)) break;
            sent += c.chunk.size();
            // Looks for the answer after each 16 KiB chunk, so the loop ends soon after the
            // refusal instead of running through all 4096 turns.
            if ((answer = conn.Read(0))) break;
        }
        if (!answer) answer = conn.Read();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 413);
        EXPECT_EQ(answer->headers["connection"], "close");
        EXPECT_LT(sent, 8u * 1024 * 1024) << "the service read on after the limit";
        EXPECT_TRUE(conn.ClosedWithin(5000)) << "the connection stays open after a refusal";
    }
    // Only the last case carries a body signed for this id, so it is the one that could have left
    // a record here.
    EXPECT_FALSE(runner.store.Get(id)) << "a refused body changed a record";
}

TEST(CloudHttpTest, SlowAndIdleClientsDoNotStopANormalRequestAndAreCutOff) {
    cloud::CloudServiceOptions o;
    // The two limits are told apart by the pace below: a header line every 300 ms never leaves a
    // gap of 1000 ms, so only the 3000 ms for the whole request can end the slow ones.
    o.requestTimeoutMs = 3000;
    o.idleTimeoutMs = 1000;
    CloudServiceRunner runner("slow", o);
    int port = runner.service->port();
    // Far more connections than the machine has threads: a few that trickle a header every 300 ms,
    // many that only connect.
    std::vector<std::unique_ptr<RawConnection>> slow, idle;
    for (int i = 0; i < 64; ++i) {
        slow.push_back(std::make_unique<RawConnection>(port));
        ASSERT_TRUE(slow.back()->Send("POST /api?cmd=TCget HTTP/1.1\r\n"));
    }
    for (int i = 0; i < 300; ++i) idle.push_back(std::make_unique<RawConnection>(port));
    std::atomic<bool> trickling{true};
    std::thread trickle([&] {
        // 40 turns of 300 ms make about 12 s, well past the request limit, and the count also
        // bounds the thread if the flag is never cleared.
        for (int n = 0; trickling && n < 40; ++n) {
            // The results are ignored, because the service cuts these connections while the loop
            // still runs.
            for (auto& s : slow) s->Send("X-Slow-" + std::to_string(n) + ": 1\r\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
    });

    // Opened last, behind 64 slow and 300 silent connections.
    RawConnection normal(port);
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(normal.Send(Post("TCget", CloudServiceRunner::Signed("tidelorn+n", WallNow(), ""))));
    // The wait of 2 s is shorter than the 3 s request limit, so an answer that came only after the
    // slow clients were cut off would be too late.
    auto answer = normal.Read(2000);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_TRUE(answer) << "a normal request waited behind slow clients";
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(CloudRecords::ReadRsp(answer->body)->ret, CloudService::Ok);
    EXPECT_LT(seconds, 2.0);

    // The trickling requests run out of time (408, then closed); the silent ones are closed as idle,
    // and so is the normal connection once it has its answer and sends nothing more.
    for (auto& s : slow) {
        auto cut = s->Read(8000);
        ASSERT_TRUE(cut) << "a request that never ends was not cut off";
        EXPECT_EQ(cut->status, 408);
        EXPECT_TRUE(s->ClosedWithin(3000));
    }
    // The thread uses the connections in `slow`, so it has to be joined before they are destroyed
    // at the end of the test.
    trickling = false;
    trickle.join();
    for (auto& i : idle) EXPECT_TRUE(i->ClosedWithin(5000)) << "an idle connection stayed open";
    EXPECT_TRUE(normal.ClosedWithin(5000));
}

TEST(CloudHttpTest, AReaderSlowerThanTheIdleTimeGetsTheWholeAnswer) {
    cloud::CloudServiceOptions o;
    o.idleTimeoutMs = 300;
    CloudServiceRunner runner("slow-reader", o);
    // More than the kernel holds for a socket, so part of the answer waits in the service.
    std::string record = "{\"x\":\"" + std::string(6 << 20, 'r') + "\"}";
    int64_t t = WallNow();
    // Stored by a direct call, so that the 6 MiB cross the socket only once, as the answer under
    // test.
    ASSERT_EQ(runner.service->Handle("TCset", CloudServiceRunner::Signed("tidelorn+r", t, record)).ret,
              CloudService::Ok);
    RawConnection conn(runner.service->port());
    ASSERT_TRUE(conn.Send(Post("TCget", CloudServiceRunner::Signed("tidelorn+r", t + 1, ""))));
    // Nothing is read for 1500 ms, five times the idle limit. A connection with an answer still
    // waiting to go out must not count as idle.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    auto answer = conn.Read(10000);
    ASSERT_TRUE(answer) << "the answer was cut off";
    EXPECT_EQ(CloudRecords::ReadRsp(answer->body)->msg, record);
}

TEST(CloudHttpTest, KeepAliveAnswersInOrderAndBadRequestsAreRefused) {
    CloudServiceRunner runner("keepalive");
    int port = runner.service->port();
    const std::string id = "tidelorn+ka";
    int64_t t = WallNow();
    {
        // Two requests in one write, a third after an Expect: answered in order on one connection.
        RawConnection conn(port);
        // The read must see the record written just before it in the same bytes, so the requests
        // have to be handled, not only answered, in order.
        ASSERT_TRUE(conn.Send(Post("TCset", CloudServiceRunner::Signed(id, t, R"({"v":1})")) +
                              Post("TCget", CloudServiceRunner::Signed(id, t + 1, ""))));
        auto first = conn.Read(), second = conn.Read();
        ASSERT_TRUE(first && second);
        EXPECT_EQ(CloudRecords::ReadRsp(first->body)->msg, "ok");
        EXPECT_EQ(CloudRecords::ReadRsp(second->body)->msg, R"({"v":1})");
        std::string body = CloudServiceRunner::Signed(id, t + 2, R"({"v":2})");
        ASSERT_TRUE(
            conn.Send("POST /api?cmd=TCset HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: " +
                      std::to_string(body.size()) + "\r\n\r\n"));
        // The body is held back until the interim answer arrives; a service that waited silently
        // for the body would stall here.
        EXPECT_TRUE(conn.WaitFor("HTTP/1.1 100 Continue\r\n", 3000));
        ASSERT_TRUE(conn.Send(body));
        auto third = conn.Read();
        ASSERT_TRUE(third);
        EXPECT_EQ(CloudRecords::ReadRsp(third->body)->ret, CloudService::Ok);
    }
    // The status tells only how HTTP went. The last two cases get 200 and are refused by `ret`
    // inside the body instead.
    struct Case {
        const char* name;
        std::string request;
        int status;
    } cases[] = {
        {"not HTTP", "HELLO\r\n\r\n", 400},
        {"headers too large", "GET /config HTTP/1.1\r\nX-Big: " + std::string(20000, 'h') + "\r\n\r\n", 431},
        {"unknown path", "GET /records HTTP/1.1\r\nHost: x\r\n\r\n", 404},
        {"read through GET", "GET /api?cmd=TCget HTTP/1.1\r\nHost: x\r\n\r\n", 405},
        {"a replay", Post("TCset", CloudServiceRunner::Signed(id, t, R"({"v":9})")), 200},
        {"a NUL in the id",
         Post("TCset", CloudServiceRunner::Signed(std::string("tidelorn+ka\0x", 13), t + 3, R"({"v":9})")),
         200},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new connection for each case, since the service may close one after a refusal.
        RawConnection conn(port);
        ASSERT_TRUE(conn.Send(c.request));
        auto answer = conn.Read();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, c.status);
        if (c.status == 200) {
            EXPECT_NE(CloudRecords::ReadRsp(answer->body)->ret, CloudService::Ok);
        }
    }
    // Both refused writes carry v 9. The id with a NUL is given its length, 13, to keep the bytes
    // after the NUL; cut off there, it would be this very id and overwrite the record.
    EXPECT_EQ(runner.store.Get(id)->data, R"({"v":2})");
}

TEST(CloudHttpTest, BrowsersOnOtherOriginsAreAnsweredAndAPreflightNeedsNoDatabase) {
    auto counting = std::make_unique<CountingStore>(cloud::CloudStore::Open(TempDb("cors"), nullptr));
    // The runner takes over the store, so this pointer is good only as long as the runner lives.
    CountingStore* store = counting.get();
    cloud::CloudServiceOptions o;
    o.allowOrigin = "https://play.example, https://beta.example";
    CloudServiceRunner runner(std::move(counting), o);
    int port = runner.service->port();

    RawConnection conn(port);
    ASSERT_TRUE(conn.Send(
        "OPTIONS /api?cmd=TCset HTTP/1.1\r\nHost: x\r\nOrigin: https://beta.example\r\n"
        "Access-Control-Request-Method: POST\r\nAccess-Control-Request-Headers: content-type\r\n\r\n"));
    auto preflight = conn.Read();
    ASSERT_TRUE(preflight);
    EXPECT_EQ(preflight->status, 204);
    // The answer names the one origin that asked, not the configured list, because browsers accept
    // a single origin or a star in this header.
    EXPECT_EQ(preflight->headers["access-control-allow-origin"], "https://beta.example");
    EXPECT_NE(preflight->headers["access-control-allow-methods"].find("POST"), std::string::npos);
    EXPECT_EQ(preflight->headers["access-control-allow-headers"], "content-type");
    EXPECT_EQ(store->applied, 0u) << "a preflight reached the database";

    ASSERT_TRUE(conn.Send(Post("TCget", CloudServiceRunner::Signed("tidelorn+c", WallNow(), ""),
                               "Origin: https://play.example\r\n")));
    auto read = conn.Read();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->headers["access-control-allow-origin"], "https://play.example");
    // The answer differs by origin, so caches must be told not to hand one origin's copy to
    // another.
    EXPECT_EQ(read->headers["vary"], "Origin");
    // A read also goes through Apply, so it counts as one operation; together with the 0 above
    // this shows that the counter works.
    EXPECT_EQ(store->applied, 1u);

    ASSERT_TRUE(conn.Send("GET /config HTTP/1.1\r\nHost: x\r\nOrigin: https://elsewhere.example\r\n\r\n"));
    auto other = conn.Read();
    ASSERT_TRUE(other);
    // The request is still answered. Without this header it is the browser that keeps the answer
    // from the page.
    EXPECT_EQ(other->headers.count("access-control-allow-origin"), 0u);

    // The default lets any page in, and /health asks the database.
    CloudServiceRunner open("cors-any");
    httplib::Client client("127.0.0.1", open.service->port());
    auto health = client.Get("/health", {{"Origin", "https://any.example"}});
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(health->get_header_value("Access-Control-Allow-Origin"), "*");
    std::filesystem::remove(TempDb("cors"));
}

}  // namespace
}  // namespace tl
