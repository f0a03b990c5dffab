// libFuzzer target: the save service's HTTP side. Each input is sent as the bytes of one client
// connection to a live HttpFront on 127.0.0.1 (small limits, so the refusals are reached too); the
// client then closes its side and reads until the service lets go. Crashes and sanitizer reports in
// the service's loop are the findings; every connection must also end (no answer left hanging).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <thread>

#include "cloud/HttpFront.h"

namespace {

int Port() {
    static int port = [] {
        tl::cloud::HttpFrontOptions o;
        o.maxBodyBytes = 4096;
        o.maxHeaderBytes = 1024;
        o.requestTimeoutMs = 2000;
        o.idleTimeoutMs = 2000;
        o.allowOrigin = "https://a.example, https://b.example";
        // Never destroyed: its loop runs on a detached thread until the process ends, and a static
        // destroyed at exit would be freed under it.
        static auto* front =
            new tl::cloud::HttpFront(o, [](tl::cloud::HttpRequest&& r, tl::cloud::HttpFront::Reply reply) {
                tl::cloud::HttpResponse answer;
                answer.status = r.path == "/gone" ? 404 : 200;
                answer.body = r.method + " " + r.path + " " +
                              tl::cloud::HttpFront::QueryValue(r.query, "cmd") + " " +
                              std::to_string(r.body.size());
                // Half of the answers come from another thread, as the store's do.
                if (r.body.size() % 2)
                    std::thread([reply, answer] { reply(answer); }).detach();
                else
                    reply(answer);
            });
        if (!front->Bind(nullptr)) __builtin_trap();
        std::thread([] { front->Run(); }).detach();
        while (!front->IsRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return front->port();
    }();
    return port;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(Port()));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        if (errno != EINTR) __builtin_trap();
        close(fd);
        return 0;
    }
    for (size_t sent = 0; sent < size;) {
        ssize_t n = send(fd, data + sent, size - sent, MSG_NOSIGNAL);
        if (n <= 0) break;  // the service refused and closed: fine
        sent += static_cast<size_t>(n);
    }
    shutdown(fd, SHUT_WR);
    char sink[65536];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        // Past the request deadline and the linger a connection must have been let go.
        int ready = poll(&p, 1, 10000);
        if (ready < 0 && errno == EINTR) continue;  // libFuzzer's own timer
        if (ready <= 0) __builtin_trap();
        if (recv(fd, sink, sizeof sink, 0) <= 0) break;
    }
    // Closed with a reset: thousands of inputs a second would otherwise run out of ports in TIME_WAIT.
    linger reset{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(fd);
    return 0;
}
