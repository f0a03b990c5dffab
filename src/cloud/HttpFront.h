#pragma once
// HttpFront: the save service's HTTP/1.1 side, one event loop for every connection (libevent for the
// sockets, http-parser for the messages), so slow or idle clients hold no thread and cannot stop the
// others. What it guards on its own, before a handler sees anything:
// - a request must arrive whole (headers and body) within `requestTimeoutMs` of its first byte (408);
// - an idle keep-alive connection is closed after `idleTimeoutMs`;
// - headers above `maxHeaderBytes` are refused with 431, a body above `maxBodyBytes` with 413 as soon as
//   that is known (a declared length at once, a chunked body at the chunk that passes the limit), and
//   the connection stops reading;
// - CORS: every answer carries Access-Control-Allow-Origin, and an OPTIONS preflight is answered here.
// Each answer leaves in one write with TCP_NODELAY. A handler gets one complete request and answers
// through its Reply, from any thread, exactly once; the connection reads nothing more until then.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tl::cloud {

struct HttpRequest {
    std::string method;  // "GET", "POST", ...
    std::string path;    // "/api"
    std::string query;   // "cmd=TCget" (undecoded; see QueryValue)
    std::string body;
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
};

struct HttpFrontOptions {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: any free port
    size_t maxBodyBytes = 1024 * 1024;
    size_t maxHeaderBytes = 16 * 1024;
    int requestTimeoutMs = 10'000;
    int idleTimeoutMs = 5'000;
    int writeTimeoutMs = 10'000;
    int backlog = 1024;
    bool keepAlive = true;
    // "*", or origins separated by commas: a request from one of them gets its own origin back.
    std::string allowOrigin = "*";
};

class HttpFront {
public:
    using Reply = std::function<void(HttpResponse)>;
    using Handler = std::function<void(HttpRequest&&, Reply)>;

    HttpFront(HttpFrontOptions options, Handler handler);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    // Binds and listens (no SO_REUSEPORT: a port in use is refused); false with the reason, and
    // `inUse` tells that the port is taken.
    bool Bind(std::string* error, bool* inUse = nullptr);
    int port() const;
    void Run();   // serves until Stop
    void Stop();  // any thread; answers what is being worked on, then Run returns
    bool IsRunning() const;

    // The decoded value of one query parameter ("" when absent).
    static std::string QueryValue(const std::string& query, const std::string& name);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace tl::cloud
