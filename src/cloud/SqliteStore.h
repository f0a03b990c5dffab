#pragma once
// SqliteStore: the records in one SQLite file (WAL, full sync), one connection that every batch goes
// through in turn; a batch is one transaction, so concurrent requests share its commit.
#include <memory>
#include <mutex>
#include <string>

#include "cloud/CloudStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tl::cloud {

class SqliteStore : public CloudStore {
public:
    static std::unique_ptr<SqliteStore> Open(const std::string& path, std::string* error);
    ~SqliteStore() override;

    std::vector<StoreResult> Apply(const std::vector<StoreOp>& ops) override;
    int64_t Purge(int64_t beforeMs) override;
    int Parallelism() const override { return 1; }
    int SchemaVersion() override;
    std::optional<Record> Get(const std::string& id) override;

private:
    SqliteStore() = default;
    bool Migrate(std::string* error);
    bool Exec(const char* sql, std::string* error = nullptr);
    sqlite3_stmt* Statement(int which);
    std::optional<std::vector<StoreResult>> Run(const std::vector<StoreOp>& ops, int* code);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* statements_[5] = {};
    std::mutex mutex_;
};

}  // namespace tl::cloud
