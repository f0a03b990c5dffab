/*
 * Runs a real save service inside the test process, so that tests can send it HTTP requests.
 * Construction opens or takes over a store, binds the service and starts its thread, and returns
 * once the service is running, so Url can be used at once. Signed builds request bodies with the
 * same default signing text that Start gives the service. Destruction undoes the steps in reverse,
 * and the store outlives the service that refers to it.
 */
#pragma once
// The reference save service on 127.0.0.1 with a free port and a fresh SQLite file (or the store
// `target` names), run on its own thread for the life of the object.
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
    explicit CloudServiceRunner(const std::string& name, cloud::CloudServiceOptions o = {},
                                const std::string& target = "")
        : db(target.empty() ? (std::filesystem::temp_directory_path() /
                               ("tl-cloud-" + std::to_string(::getpid()) + "-" + name + ".db"))
                                  .string()
                            : target),
          owned_(Open(db, target.empty())),
          store(*owned_) {
        Start(std::move(o));
    }
    // Serves a store of the test's own (the runner keeps it).
    CloudServiceRunner(std::unique_ptr<cloud::CloudStore> given, cloud::CloudServiceOptions o)
        : owned_(std::move(given)), store(*owned_) {
        // On this path db stays empty, so the destructor has no file to remove.
        Start(std::move(o));
    }
    // Stop comes first so that Run returns and the join can finish. The service goes before the
    // store it refers to, and the files are deleted only after the store is closed.
    ~CloudServiceRunner() {
        service->Stop();
        if (thread_.joinable()) thread_.join();
        service.reset();
        owned_.reset();
        if (!db.empty() && !cloud::CloudStore::IsPostgres(db)) Clean(db);
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(service->port()) + path;
    }
    // A request body signed like the game signs it.
    static std::string Signed(const std::string& openid, int64_t timestamp, const std::string& data,
                              const std::string& signingText = kTestSigningText) {
        // A test that passes a different signing text gets a body whose signature does not match
        // the service's default.
        ReqUserData r{openid, timestamp, CloudRecords::Sign(openid, timestamp, signingText), data};
        return CloudRecords::Write(r);
    }

    std::string db;

private:
    void Start(cloud::CloudServiceOptions o) {
        // An empty signing text is replaced by the default; a test that sets its own must pass the
        // same one to Signed.
        if (o.signingText.empty()) o.signingText = kTestSigningText;
        std::string error;
        service = std::make_unique<cloud::CloudService>(store, o);
        // Binding happens before the thread starts, so a failure is thrown to the test that
        // constructs the runner and not lost on the other thread.
        if (!service->Bind(&error)) throw std::runtime_error(error);
        thread_ = std::thread([this] { service->Run(); });
        while (!service->IsRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    static std::unique_ptr<cloud::CloudStore> Open(const std::string& db, bool fresh) {
        // Only the generated path is cleaned before opening; a store named by the caller keeps
        // what it holds.
        if (fresh) Clean(db);
        std::string error;
        auto store = cloud::CloudStore::Open(db, &error);
        if (!store) throw std::runtime_error(error);
        return store;
    }
    static void Clean(const std::string& db) {
        // SQLite may leave its write-ahead log and shared-memory file beside the database, and a
        // stale one must not meet a new database. Removing a file that does not exist is no error.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db + suffix);
    }
    // Members are initialised in the order they are declared, so this must stay after db, which it
    // is opened from, and before store, which refers to it.
    std::unique_ptr<cloud::CloudStore> owned_;
    std::thread thread_;

public:
    cloud::CloudStore& store;
    std::unique_ptr<cloud::CloudService> service;
};

}  // namespace tl::test
