#pragma once
// CloudStore: where the save service keeps the latest record per request id with its write time, and
// the signatures seen lately (a request is accepted once). Two kinds, chosen by the --db text: an
// SQLite file (a plain path; the default, no set-up) and a PostgreSQL database (a "postgresql://" or
// "postgres://" connection URI), which any number of service instances can share, since everything a
// request depends on lives in the database. Each kind creates and upgrades its own tables (numbered
// migrations, recorded in the table schema_version). Safe to use from several threads.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tl::cloud {

struct StoreOp {
    enum Kind { Get, Put, Ping };
    Kind kind = Ping;
    std::string id;     // Get, Put: the request id
    std::string sign;   // Get, Put: the request's signature, recorded as seen
    std::string data;   // Put: the record
    int64_t nowMs = 0;  // the service's clock: the signature's and the record's time
};

struct StoreResult {
    enum Status { Done, Replayed, Failed };
    Status status = Failed;
    std::optional<std::string> data;  // Get: the stored record; none when there is none
};

struct StoreOptions {
    int connections = 4;  // PostgreSQL: connections of one instance (SQLite always has one writer)
    int attempts = 4;     // tries of a batch whose connection was lost or that lost a serialization race
};

class CloudStore {
public:
    virtual ~CloudStore() = default;

    // Opens (creating and upgrading the tables) the store that `target` names; null with the reason.
    static std::unique_ptr<CloudStore> Open(const std::string& target, std::string* error,
                                            const StoreOptions& options = {});
    static bool IsPostgres(const std::string& target);

    // Runs the operations in order as one short transaction: a Get or Put first records its signature
    // and is Replayed, changing nothing, when that was seen before; a Ping only asks the database to
    // answer. When the database refuses a value of the batch, it is tried once per operation, so a bad
    // one fails alone.
    virtual std::vector<StoreResult> Apply(const std::vector<StoreOp>& ops) = 0;
    // Forgets the signatures recorded before `beforeMs`; how many, -1 on failure.
    virtual int64_t Purge(int64_t beforeMs) = 0;
    // How many Apply calls can usefully run at once.
    virtual int Parallelism() const = 0;
    virtual int SchemaVersion() = 0;

    struct Record {
        std::string data;
        int64_t writtenAt = 0;  // milliseconds since 1970 UTC
    };
    // Reads a record without a request (tools and tests).
    virtual std::optional<Record> Get(const std::string& id) = 0;

    // The newest schema this service knows.
    static constexpr int kSchemaVersion = 2;
};

// A random token naming one attempt's writes, so a retry after a lost answer to COMMIT can tell its own
// committed signatures from a replay.
std::string NewOwnerToken();

}  // namespace tl::cloud
