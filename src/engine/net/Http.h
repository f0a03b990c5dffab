#pragma once
// Http: GET and POST requests that never block a frame.
//
//     HttpRequest req;
//     req.url = "https://example.org/api?cmd=x";
//     req.method = HttpRequest::Post;
//     req.body = json;
//     req.headers = {{"Content-Type", "application/json"}};
//     Http::Send(std::move(req), [](const HttpResponse& r) { if (r.ok()) Use(r.body); else LogError(r.error);
//     });
//
// Transfers run on libcurl's multi interface, advanced once per frame in the Input phase of the World
// loop; nothing waits on the network. The callback runs exactly once, on the main thread, in a later
// frame than the Send (never inside Send), unless the request is cancelled first. HTTPS always verifies
// the certificate and the host name; only http and https addresses are accepted; redirects are not
// followed.
// Pitfall: the callback may outlive whatever queued it; capture Refs, not raw pointers.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tl {

struct HttpRequest {
    enum Method { Get, Post };
    std::string url;
    Method method = Get;
    std::string body;  // sent as is with a POST
    std::vector<std::pair<std::string, std::string>> headers;
    double timeoutSeconds = 15;  // whole transfer, connection included
    // When above 0: give up (Timeout) once no byte has arrived for this many seconds (whole seconds,
    // at least 1), so a long download may take its time but a stalled one does not hang for hours.
    double stallSeconds = 0;
    size_t maxResponseBytes = 16 * 1024 * 1024;  // a larger answer ends as TooLarge
    // Goes out even when the program ends right after sending it: a web page being hidden or closed
    // sends it with the browser's keepalive (which completes it after the page is gone, and limits the
    // body to 64 KiB); the answer still comes back while the program lives. Natively no difference.
    bool keepalive = false;
};

struct HttpResponse {
    enum Result { Success, ConnectionError, Timeout, HttpError, TooLarge, InvalidRequest };
    Result result = Success;
    long status = 0;    // HTTP status code; 0 when no answer arrived
    std::string body;   // the answer, also for an HTTP error status
    std::string error;  // empty on success; a readable sentence naming the address otherwise
    bool ok() const { return result == Success; }
};

using HttpId = uint64_t;

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    // Starts a request; returns its id (never 0). A malformed request answers InvalidRequest next frame.
    static HttpId Send(HttpRequest request, Callback done);
    // Stops a request; its callback is never called. Unknown or finished ids are ignored.
    static void Cancel(HttpId id);
    // Bytes of the answer received so far, for a progress bar; 0 once the request has finished.
    static size_t Received(HttpId id);
    // Requests started and not yet answered (callbacks still to run included).
    static size_t Pending();
    // Advances every transfer and runs the callbacks that are due. The World loop calls it each frame.
    static void Poll();
};

}  // namespace tl
