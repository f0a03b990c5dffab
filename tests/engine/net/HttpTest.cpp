/*
 * Runs the HTTP client against a server on the loopback interface and checks answers, limits,
 * failures and cancellation. Send only queues a request; its callback runs in a later frame, so
 * tests drive frames until the answer has arrived. The handlers run on the server's own threads
 * and share atomics with the test, above all the released flag that holds /hold open. Teardown has
 * to set that flag before it stops the server.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace tl {
namespace {

using test::FramesUntil;

class HttpTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& s = server.server;
        // With 40 threads the server can hold all 30 parallel requests at once, so any limit the
        // test sees comes from the client.
        s.new_task_queue = [] { return new httplib::ThreadPool(40); };
        s.Get("/echo", [](const httplib::Request& q, httplib::Response& r) {
            r.set_content("GET " + q.get_header_value("X-Tag"), "text/plain");
        });
        s.Post("/echo", [](const httplib::Request& q, httplib::Response& r) {
            r.set_content("POST " + q.get_header_value("Content-Type") + " " + q.body, "text/plain");
        });
        s.Get("/parallel", [this](const httplib::Request& q, httplib::Response& r) {
            int now = ++inHandler;
            // Raises the maximum to now unless another thread has already stored more. A failed
            // exchange loads the current value into seen, so the loop tests again and ends as soon
            // as now is no longer larger.
            for (int seen = maxInHandler; now > seen && !maxInHandler.compare_exchange_weak(seen, now);) {
            }
            // Keeps each handler busy long enough for the requests to overlap.
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            --inHandler;
            r.set_content(q.get_param_value("n"), "text/plain");
        });
        s.Get("/hold", [this](const httplib::Request&, httplib::Response& r) {
            // Waits at most 500 × 10 ms, about 5 s, so that a test that forgets to release it
            // still ends. The body tells which of the two happened.
            for (int i = 0; i < 500 && !released; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            r.set_content(released ? "released" : "gave up", "text/plain");
        });
        s.Get("/fail", [](const httplib::Request&, httplib::Response& r) {
            r.status = 500;
            r.set_content("broken", "text/plain");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::string(5000, 'x'), "text/plain");
        });
        s.Get("/bigchunked", [](const httplib::Request&, httplib::Response& r) {
            // A chunked answer announces no length, so the client can only find out that it is too
            // large by counting the 5 × 1000 bytes as they arrive.
            r.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                std::string part(1000, 'y');
                for (int i = 0; i < 5; ++i) sink.write(part.data(), part.size());
                sink.done();
                return true;
            });
        });
        server.Start();
    }
    void TearDown() override {
        // Comes before Stop so that handlers waiting in /hold return at once instead of holding up
        // the shutdown for the rest of their 5 s.
        released = true;
        server.Stop();
        EngineTest::TearDown();
    }

    // Sends and runs frames until the answer arrives.
    HttpResponse Fetch(HttpRequest q) {
        std::optional<HttpResponse> got;
        // The callback writes to a local variable by reference, which works because the frames
        // that call it run inside this function. If no answer comes, the expectation fails and a
        // default response is returned.
        Http::Send(std::move(q), [&](const HttpResponse& r) { got = r; });
        EXPECT_TRUE(FramesUntil([&] { return got.has_value(); }));
        return got.value_or(HttpResponse{});
    }

    test::LoopbackServer server;
    // Written by server threads and read by the test, hence atomic. The handlers capture this, so
    // the server has to be stopped before the fixture is destroyed.
    std::atomic<int> inHandler{0}, maxInHandler{0};
    std::atomic<bool> released{false};
};

TEST_F(HttpTest, GetAndPostCarryHeadersAndBodyAndAnswerInALaterFrame) {
    HttpRequest get{.url = server.Url("/echo"), .headers = {{"X-Tag", "fish"}}};
    HttpRequest post{.url = server.Url("/echo"),
                     .method = HttpRequest::Post,
                     .body = "{\"a\":\"鱼\"}",
                     .headers = {{"Content-Type", "application/json"}}};
    std::optional<HttpResponse> first, second;
    unsigned long long sentFrame = 0, answeredFrame = 0;
    Http::Send(get, [&](const HttpResponse& r) {
        first = r;
        // Sending from a callback: the answer still comes in a later frame than this one.
        sentFrame = Time::frameCount();
        // Sent from inside a callback, so the client must cope with a new request while it is
        // handing out answers.
        Http::Send(post, [&](const HttpResponse& r2) {
            second = r2;
            answeredFrame = Time::frameCount();
        });
    });
    EXPECT_FALSE(first) << "never answered inside Send";
    ASSERT_TRUE(FramesUntil([&] { return second.has_value(); }));
    EXPECT_TRUE(first->ok());
    EXPECT_EQ(first->status, 200);
    EXPECT_EQ(first->body, "GET fish");
    EXPECT_TRUE(second->ok()) << second->error;
    EXPECT_EQ(second->body, "POST application/json {\"a\":\"鱼\"}");
    EXPECT_GT(answeredFrame, sentFrame);
    EXPECT_EQ(Http::Pending(), 0u);
}

TEST_F(HttpTest, ManyRequestsRunAtOnceAndEachGetsItsOwnAnswer) {
    constexpr int kCount = 30;
    std::vector<std::string> bodies(kCount);
    int answered = 0;
    // The index is captured by value: by reference, each callback would see a loop variable that
    // has moved on or is gone.
    for (int i = 0; i < kCount; ++i)
        Http::Send({.url = server.Url("/parallel?n=" + std::to_string(i))}, [&, i](const HttpResponse& r) {
            bodies[i] = r.ok() ? r.body : r.error;
            ++answered;
        });
    // Callbacks run only in frames and none has run yet, so all 30 count as pending even if the
    // server has already answered some.
    EXPECT_EQ(Http::Pending(), size_t(kCount));
    ASSERT_TRUE(FramesUntil([&] { return answered == kCount; }));
    for (int i = 0; i < kCount; ++i) EXPECT_EQ(bodies[i], std::to_string(i));
    // The bound is far below 30 so that a slow machine passes, yet a client that sends one at a
    // time would never get above 1.
    EXPECT_GT(maxInHandler.load(), 4) << "requests were served one after another";
}

TEST_F(HttpTest, FramesRunWhileTheServerStalls) {
    std::optional<HttpResponse> got;
    Http::Send({.url = server.Url("/hold")}, [&](const HttpResponse& r) { got = r; });
    // If a frame waited on the network, these frames would only end once the server gave up.
    World::RunFrames(120);
    // Nothing has released the handler, so an answer here could only be "gave up", after frames
    // that took about 5 s.
    EXPECT_FALSE(got);
    released = true;
    ASSERT_TRUE(FramesUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->body, "released");
}

TEST_F(HttpTest, FailuresNameTheirKind) {
    // Started only to obtain a port and stopped again, so that nothing listens there and the
    // connection is refused.
    test::LoopbackServer closed;
    closed.Start();
    const std::string refusedUrl = closed.Url("/x?secret=1");
    closed.Stop();
    // Rows set only the request fields they are about. A body of exactly 5000 bytes passes a limit
    // of 5000, so the limit is inclusive. Oversized answers keep their status of 200 but lose
    // their body, while an HTTP error keeps both. The stall limit of 0.5 s is reported as 1 s.
    struct Case {
        const char* name;
        HttpRequest request;
        HttpResponse::Result result;
        long status;
        std::string errorPart;
        std::string body;
    } cases[] = {
        {"refused", {.url = refusedUrl}, HttpResponse::ConnectionError, 0, "failed", ""},
        {"timeout",
         {.url = server.Url("/hold"), .timeoutSeconds = 0.3},
         HttpResponse::Timeout,
         0,
         "did not answer within 0.3 s",
         ""},
        {"stalled within a long timeout",
         {.url = server.Url("/hold"), .timeoutSeconds = 30, .stallSeconds = 0.5},
         HttpResponse::Timeout,
         0,
         "sent nothing for 1 s",
         ""},
        {"status", {.url = server.Url("/fail")}, HttpResponse::HttpError, 500, "HTTP status 500", "broken"},
        {"too large",
         {.url = server.Url("/big"), .maxResponseBytes = 1000},
         HttpResponse::TooLarge,
         200,
         "limit of 1000 bytes",
         ""},
        {"too large, no length",
         {.url = server.Url("/bigchunked"), .maxResponseBytes = 1000},
         HttpResponse::TooLarge,
         200,
         "limit of 1000 bytes",
         ""},
        {"at the limit",
         {.url = server.Url("/big"), .maxResponseBytes = 5000},
         HttpResponse::Success,
         200,
         "",
         std::string(5000, 'x')},
        {"not http",
         {.url = "file:///etc/hostname"},
         HttpResponse::InvalidRequest,
         0,
         "only http and https",
         ""},
        {"header injection",
         {.url = server.Url("/echo"), .headers = {{"X-Tag", "a\r\nHost: evil"}}},
         HttpResponse::InvalidRequest,
         0,
         "single-line headers",
         ""},
        {"no timeout",
         {.url = server.Url("/echo"), .timeoutSeconds = 0},
         HttpResponse::InvalidRequest,
         0,
         "positive timeout",
         ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests rejected as invalid also answer through the callback, so one helper serves each
        // row.
        HttpResponse r = Fetch(c.request);
        EXPECT_EQ(r.result, c.result) << r.error;
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
        // Callers may test either one: a successful answer has no error text, and a failed one
        // always has some.
        EXPECT_EQ(r.ok(), r.error.empty());
        EXPECT_EQ(r.body, c.body);
        // Bites in the "refused" row, whose address has "secret" in its query.
        EXPECT_EQ(r.error.find("secret"), std::string::npos) << "the query stays out of error texts";
    }
}

TEST_F(HttpTest, CancelledAndShutDownRequestsNeverCallBack) {
    int calls = 0;
    HttpId held = Http::Send({.url = server.Url("/hold")}, [&](const HttpResponse&) { ++calls; });
    // This one fails without any network traffic, but its callback is still due in a later frame,
    // so cancelling has to suppress that as well.
    HttpId invalid = Http::Send({.url = "ftp://x"}, [&](const HttpResponse&) { ++calls; });
    Http::Cancel(held);
    Http::Cancel(invalid);
    // An id that was not handed out here; cancelling it must simply do nothing.
    Http::Cancel(12345);
    // Not cancelled, so it is still under way when the shutdown comes.
    Http::Send({.url = server.Url("/hold")}, [&](const HttpResponse&) { ++calls; });
    World::Shutdown();
    EXPECT_EQ(Http::Pending(), 0u);
    released = true;
    // With /hold released the server can answer now, and these frames would deliver a late
    // callback if one were still registered.
    World::RunFrames(30);
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpTest, HttpsRefusesACertificateNoAuthoritySigned) {
    auto dir = assets_ / "tls";
    ASSERT_TRUE(test::MakeSelfSignedCertificate(dir));
    // The certificate is signed by its own key and by no authority the client knows. The
    // connection has to fail while it is being set up, before the handler's text can reach the
    // client, hence the empty body below.
    test::LoopbackServerOf<httplib::SSLServer> tls((dir / "cert.pem").c_str(), (dir / "key.pem").c_str());
    tls.scheme = "https";
    tls.server.Get(
        "/", [](const httplib::Request&, httplib::Response& r) { r.set_content("secret", "text/plain"); });
    tls.Start();
    HttpResponse r = Fetch({.url = tls.Url("/")});
    EXPECT_EQ(r.result, HttpResponse::ConnectionError);
    EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
    EXPECT_EQ(r.body, "");
}

}  // namespace
}  // namespace tl
