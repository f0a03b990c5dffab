#pragma once
// The reference save service on 127.0.0.1 with a free port and a fresh SQLite file, run on its own
// thread for the life of the object.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "cloud/CloudService.h"
#include "data/CloudRecords.h"

namespace tl::test {

inline constexpr const char* kTestSigningText = "k3y-0f-ten";

class CloudServiceRunner {
public:
    explicit CloudServiceRunner(const std::string& name, cloud::CloudServiceOptions o = {}) {
        db = (std::filesystem::temp_directory_path() /
              ("tl-cloud-" + std::to_string(::getpid()) + "-" + name + ".db"))
                 .string();
        Clean();
        if (o.signingText.empty()) o.signingText = kTestSigningText;
        o.keepAlive = false;  // a test's Stop does not wait for the client's idle connection
        std::string error;
        if (!store.Open(db, &error)) throw std::runtime_error(error);
        service = std::make_unique<cloud::CloudService>(store, o);
        if (!service->Bind(&error)) throw std::runtime_error(error);
        thread_ = std::thread([this] { service->Run(); });
        while (!service->IsRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~CloudServiceRunner() {
        service->Stop();
        if (thread_.joinable()) thread_.join();
        service.reset();
        Clean();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(service->port()) + path;
    }
    // A request body signed like the game signs it.
    static std::string Signed(const std::string& openid, int64_t timestamp, const std::string& data,
                              const std::string& signingText = kTestSigningText) {
        ReqUserData r{openid, timestamp, CloudRecords::Sign(openid, timestamp, signingText), data};
        return CloudRecords::Write(r);
    }

    std::string db;
    cloud::CloudStore store;
    std::unique_ptr<cloud::CloudService> service;

private:
    void Clean() {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db + suffix);
    }
    std::thread thread_;
};

}  // namespace tl::test
