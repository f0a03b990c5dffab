#pragma once
// A cpp-httplib server on 127.0.0.1 with a free port, run on its own thread for the life of the object.
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/World.h"

namespace tl::test {

template <class ServerT = httplib::Server>
class LoopbackServerOf {
public:
    template <class... Args>
    explicit LoopbackServerOf(Args&&... args) : server(std::forward<Args>(args)...) {}
    ~LoopbackServerOf() { Stop(); }

    // Call after adding the handlers.
    void Start() {
        // One request per connection: curl keeps connections open, and stop() would wait them out.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        // stop() only reaches a server that is already running.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop() {
        server.stop();
        if (thread_.joinable()) thread_.join();
    }
    std::string Url(const std::string& path = "/") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + path;
    }

    ServerT server;
    int port = 0;
    const char* scheme = "http";

private:
    std::thread thread_;
};
using LoopbackServer = LoopbackServerOf<>;

// A certificate for 127.0.0.1 that no authority signed, as dir/cert.pem and dir/key.pem (openssl).
inline bool MakeSelfSignedCertificate(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    std::string cmd =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
        "subjectAltName=IP:127.0.0.1 -keyout '" +
        (dir / "key.pem").string() + "' -out '" + (dir / "cert.pem").string() + "' 2>/dev/null";
    return std::system(cmd.c_str()) == 0;
}

// Runs frames of the virtual clock until `done` holds or `realSeconds` of wall time pass. The network
// works in real time, so a frame loop that never waits on it needs a real-time bound here.
inline bool FramesUntil(const std::function<bool()>& done, double realSeconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        World::Step(1.f / 60.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace tl::test
