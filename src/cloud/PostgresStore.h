#pragma once
// PostgresStore: the records in a PostgreSQL database (libpq), shared by any number of service
// instances. A batch is one short transaction on one of this instance's connections; a batch that
// lost its connection, a serialization race or a deadlock is tried again, a bounded number of times.
// The SQL keeps to what PostgreSQL-compatible distributed databases accept as well: plain tables,
// INSERT ... ON CONFLICT, no advisory locks, no LISTEN/NOTIFY, no server-side functions.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "cloud/CloudStore.h"

struct pg_conn;

namespace tl::cloud {

class PostgresStore : public CloudStore {
public:
    static std::unique_ptr<PostgresStore> Open(const std::string& uri, const StoreOptions& options,
                                               std::string* error);
    ~PostgresStore() override;

    std::vector<StoreResult> Apply(const std::vector<StoreOp>& ops) override;
    int64_t Purge(int64_t beforeMs) override;
    int Parallelism() const override { return options_.connections; }
    int SchemaVersion() override;
    std::optional<Record> Get(const std::string& id) override;

    struct Attempt;

private:
    PostgresStore() = default;
    pg_conn* Connect(std::string* error);
    bool Ready(pg_conn*& conn);  // connected, statements prepared
    pg_conn* Lease();
    void Return(pg_conn* conn);
    bool Migrate(pg_conn* conn, std::string* error);
    // One batch with its retries; false with the SQLSTATE of the last failure ("": no answer).
    bool Batch(pg_conn*& conn, const std::vector<StoreOp>& ops, std::vector<StoreResult>& results,
               std::string* state);

    std::string uri_;
    StoreOptions options_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<pg_conn*> idle_;  // null: a connection not made yet (or lost)
};

}  // namespace tl::cloud
