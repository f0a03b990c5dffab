/*
 * Keeps the save records and the used signatures in two SQLite tables. Open has to succeed before
 * the other calls. Get, Put and FirstUse each hold the one mutex for the whole call and work
 * through short-lived Statement objects, which are declared after the lock and so are finalised
 * before it is released. The class reads no clock; times come from the caller.
 */
#include "cloud/CloudStore.h"

#include <sqlite3.h>

namespace tl::cloud {

namespace {

// One prepared statement, finalised on scope exit; values are bound, never spliced into the SQL.
class Statement {
public:
    // A failed prepare leaves s_ null, which ok() reports; finalising null does nothing.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
    ~Statement() { sqlite3_finalize(s_); }
    bool ok() const { return s_ != nullptr; }
    Statement& Bind(int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so v may go away before Step. Parameters
        // count from 1.
        sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int i, int64_t v) {
        sqlite3_bind_int64(s_, i, v);
        return *this;
    }
    int Step() { return sqlite3_step(s_); }
    sqlite3_stmt* get() { return s_; }

private:
    sqlite3_stmt* s_ = nullptr;
};

}  // namespace

CloudStore::~CloudStore() {
    if (db_) sqlite3_close(db_);
}

bool CloudStore::Open(const std::string& path, std::string* error) {
    // SQLite usually hands out a handle even when opening fails; it carries the error text, and
    // the destructor closes it.
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
        if (error) *error = db_ ? sqlite3_errmsg(db_) : "out of memory";
        return false;
    }
    // Set before the schema runs, since those statements can already meet a locked file; they then
    // wait up to 2000 ms.
    sqlite3_busy_timeout(db_, 2000);
    const char* schema =
        "PRAGMA journal_mode=WAL;"
        "CREATE TABLE IF NOT EXISTS records (id TEXT PRIMARY KEY, data TEXT NOT NULL, written_at INTEGER NOT "
        "NULL);"
        "CREATE TABLE IF NOT EXISTS seen (sign TEXT PRIMARY KEY, at INTEGER NOT NULL);";
    char* message = nullptr;
    if (sqlite3_exec(db_, schema, nullptr, nullptr, &message) != SQLITE_OK) {
        if (error) *error = message ? message : "cannot create the tables";
        sqlite3_free(message);
        return false;
    }
    return true;
}

std::optional<CloudStore::Record> CloudStore::Get(const std::string& id) {
    std::lock_guard lock(mutex_);
    Statement q(db_, "SELECT data, written_at FROM records WHERE id = ?1");
    if (!q.ok() || q.Bind(1, id).Step() != SQLITE_ROW) return std::nullopt;
    Record r;
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(q.get(), 0));
    // The column's memory belongs to the statement, so it is copied before q is finalised.
    r.data.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(q.get(), 0)));
    r.writtenAt = sqlite3_column_int64(q.get(), 1);
    return r;
}

bool CloudStore::Put(const std::string& id, const std::string& data, int64_t nowMs) {
    std::lock_guard lock(mutex_);
    Statement q(db_,
                "INSERT INTO records (id, data, written_at) VALUES (?1, ?2, ?3) "
                "ON CONFLICT(id) DO UPDATE SET data = excluded.data, written_at = excluded.written_at");
    return q.ok() && q.Bind(1, id).Bind(2, data).Bind(3, nowMs).Step() == SQLITE_DONE;
}

bool CloudStore::FirstUse(const std::string& sign, int64_t nowMs, int64_t forgetBeforeMs) {
    std::lock_guard lock(mutex_);
    Statement prune(db_, "DELETE FROM seen WHERE at < ?1");
    if (prune.ok()) prune.Bind(1, forgetBeforeMs).Step();
    Statement q(db_, "INSERT OR IGNORE INTO seen (sign, at) VALUES (?1, ?2)");
    if (!q.ok() || q.Bind(1, sign).Bind(2, nowMs).Step() != SQLITE_DONE) return false;
    // An ignored duplicate also ends in SQLITE_DONE; only the change count tells 1 (new) from 0
    // (seen). It belongs to the connection, so it is read under the same lock. A database error
    // gives false as well, and the request is refused.
    return sqlite3_changes(db_) == 1;
}

}  // namespace tl::cloud
