#pragma once
// CloudStore: the save service's SQLite file: the latest record per request id with its write time,
// and the signatures seen lately (a request is accepted once). Safe to use from several threads.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace tl::cloud {

class CloudStore {
public:
    CloudStore() = default;
    ~CloudStore();
    CloudStore(const CloudStore&) = delete;
    CloudStore& operator=(const CloudStore&) = delete;

    // Opens (and creates) the file; false with the reason.
    bool Open(const std::string& path, std::string* error);

    struct Record {
        std::string data;
        int64_t writtenAt = 0;  // milliseconds since 1970 UTC
    };
    std::optional<Record> Get(const std::string& id);
    bool Put(const std::string& id, const std::string& data, int64_t nowMs);
    // Records the signature; false when it was seen before. Signatures older than `forgetBeforeMs`
    // are dropped first (the time window refuses those requests anyway).
    bool FirstUse(const std::string& sign, int64_t nowMs, int64_t forgetBeforeMs);

private:
    sqlite3* db_ = nullptr;
    std::mutex mutex_;
};

}  // namespace tl::cloud
