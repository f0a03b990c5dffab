#include "cloud/SqliteStore.h"

#include <sqlite3.h>

#include <chrono>

namespace tl::cloud {

namespace {

// Each entry upgrades the schema by one version; an applied one is never edited, only followed.
const char* const kMigrations[] = {
    // 1: the tables as the first service made them (a file from then is adopted as version 1).
    "CREATE TABLE IF NOT EXISTS records (id TEXT PRIMARY KEY, data TEXT NOT NULL, written_at INTEGER NOT "
    "NULL);"
    "CREATE TABLE IF NOT EXISTS seen (sign TEXT PRIMARY KEY, at INTEGER NOT NULL);",
    // 2: the purge of old signatures finds them by time.
    "CREATE INDEX IF NOT EXISTS seen_at ON seen (at);",
};
// Adding a migration means raising kSchemaVersion with it, since version v is read from index v -
// 1.
static_assert(sizeof kMigrations / sizeof kMigrations[0] == CloudStore::kSchemaVersion);

// The values index kStatements and the statements_ cache, so both lists must keep the same order.
enum Which { kSeen, kGet, kPut, kPurge, kRead };
const char* const kStatements[] = {
    "INSERT INTO seen (sign, at) VALUES (?1, ?2) ON CONFLICT (sign) DO NOTHING",
    "SELECT data FROM records WHERE id = ?1",
    "INSERT INTO records (id, data, written_at) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (id) DO UPDATE SET data = excluded.data, written_at = excluded.written_at",
    "DELETE FROM seen WHERE at < ?1",
    "SELECT data, written_at FROM records WHERE id = ?1",
};

// Resets a cached statement on scope exit so it holds no lock between uses.
struct Use {
    sqlite3_stmt* s;
    ~Use() {
        if (s) {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
    }
    // The text is bound without a copy, so the string must outlive this Use; clearing the bindings
    // at scope exit drops the pointer.
    Use& Bind(int i, const std::string& v) {
        sqlite3_bind_text(s, i, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
        return *this;
    }
    Use& Bind(int i, int64_t v) {
        sqlite3_bind_int64(s, i, v);
        return *this;
    }
    // A statement that could not be prepared is null and shows up here as an error, so callers
    // need no check of their own.
    int Step() { return s ? sqlite3_step(s) : SQLITE_ERROR; }
    std::string Text(int column) {
        // The text is fetched before its length because the fetch may convert the value and change
        // its size. A NULL column becomes an empty string.
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
        return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, column)));
    }
};

int64_t WallMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, std::string* error) {
    std::unique_ptr<SqliteStore> store(new SqliteStore);
    if (sqlite3_open(path.c_str(), &store->db_) != SQLITE_OK) {
        // A failed open usually still leaves a handle; it supplies the message, and the destructor
        // closes it.
        if (error) *error = store->db_ ? sqlite3_errmsg(store->db_) : "out of memory";
        return nullptr;
    }
    // Waits up to five seconds for a lock held by another connection before reporting busy.
    sqlite3_busy_timeout(store->db_, 5000);
    // Full sync: an answered write survives a power cut too; batching pays for it.
    if (!store->Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", error) || !store->Migrate(error))
        return nullptr;
    return store;
}

SqliteStore::~SqliteStore() {
    // The statements go first, because sqlite3_close refuses to close a handle that still has
    // some.
    for (auto* s : statements_) sqlite3_finalize(s);
    if (db_) sqlite3_close(db_);
}

bool SqliteStore::Exec(const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    if (error) *error = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return false;
}

// Applies each version in its own transaction together with its row in schema_version, so an
// interrupted upgrade resumes at the first step not committed.
bool SqliteStore::Migrate(std::string* error) {
    if (!Exec(
            "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER PRIMARY KEY, applied_at INTEGER NOT "
            "NULL)",
            error))
        return false;
    if (SchemaVersion() > kSchemaVersion) {
        if (error)
            *error = "the database has schema version " + std::to_string(SchemaVersion()) +
                     ", newer than this service (" + std::to_string(kSchemaVersion) + ")";
        return false;
    }
    for (int v = 1; v <= kSchemaVersion; ++v) {
        // Takes the write lock at once, so of two processes starting together the second waits,
        // then finds the version row and skips the step.
        if (!Exec("BEGIN IMMEDIATE", error)) return false;
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(
            db_, "INSERT INTO schema_version (version, applied_at) VALUES (?1, ?2) ON CONFLICT DO NOTHING",
            -1, &s, nullptr);
        bool fresh;
        {
            Use mark{s};
            // An insert that hits the conflict also ends with SQLITE_DONE; only the change count
            // tells a new version row from an existing one.
            fresh = mark.Bind(1, int64_t{v}).Bind(2, WallMillis()).Step() == SQLITE_DONE &&
                    sqlite3_changes(db_) == 1;
        }
        // The inner scope has ended by now, since the guard must not reset a statement that is
        // already finalized.
        sqlite3_finalize(s);
        if (fresh && !Exec(kMigrations[v - 1], error)) {
            Exec("ROLLBACK");
            return false;
        }
        if (!Exec(fresh ? "COMMIT" : "ROLLBACK", error)) return false;
    }
    return true;
}

// Gives 0 for an empty table and also when the query fails.
int SqliteStore::SchemaVersion() {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, "SELECT coalesce(max(version), 0) FROM schema_version", -1, &s, nullptr);
    int v = s && sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
    sqlite3_finalize(s);
    return v;
}

// A failed preparation leaves the entry null, so the next call tries again.
sqlite3_stmt* SqliteStore::Statement(int which) {
    if (!statements_[which])
        sqlite3_prepare_v3(db_, kStatements[which], -1, SQLITE_PREPARE_PERSISTENT, &statements_[which],
                           nullptr);
    return statements_[which];
}

// All or nothing: either every operation has a result and the transaction is committed, or it is
// rolled back and code says why. The caller holds the mutex, which also keeps each sqlite3_changes
// count tied to the statement just run.
std::optional<std::vector<StoreResult>> SqliteStore::Run(const std::vector<StoreOp>& ops, int* code) {
    *code = SQLITE_OK;
    if (!Exec("BEGIN IMMEDIATE")) {
        *code = sqlite3_errcode(db_);
        return std::nullopt;
    }
    std::vector<StoreResult> results(ops.size());
    bool ok = true;
    for (size_t i = 0; i < ops.size() && ok; ++i) {
        const StoreOp& op = ops[i];
        StoreResult& r = results[i];
        r.status = StoreResult::Done;
        if (op.kind == StoreOp::Ping) continue;
        {
            Use seen{Statement(kSeen)};
            ok = seen.Bind(1, op.sign).Bind(2, op.nowMs).Step() == SQLITE_DONE;
            if (!ok) break;
            // No row inserted means the signature was recorded before, by an earlier batch or
            // earlier in this one. With signatures A, A the first is Done and the second Replayed,
            // and its read or write is skipped.
            if (sqlite3_changes(db_) == 0) {
                r.status = StoreResult::Replayed;
                continue;
            }
        }
        if (op.kind == StoreOp::Get) {
            Use get{Statement(kGet)};
            int step = get.Bind(1, op.id).Step();
            // An absent record ends with SQLITE_DONE: the operation still succeeds, with data left
            // empty.
            if (step == SQLITE_ROW) r.data = get.Text(0);
            ok = step == SQLITE_ROW || step == SQLITE_DONE;
        } else {
            Use put{Statement(kPut)};
            ok = put.Bind(1, op.id).Bind(2, op.data).Bind(3, op.nowMs).Step() == SQLITE_DONE;
        }
    }
    if (ok && Exec("COMMIT")) return results;
    *code = sqlite3_errcode(db_);
    // The error code is saved before this, as the rollback would overwrite it.
    Exec("ROLLBACK");
    return std::nullopt;
}

std::vector<StoreResult> SqliteStore::Apply(const std::vector<StoreOp>& ops) {
    std::lock_guard lock(mutex_);
    int code;
    if (auto all = Run(ops, &code)) return *all;
    // Nothing of the batch was kept, so every entry starts from the default result and only
    // operations that succeed alone replace theirs.
    std::vector<StoreResult> results(ops.size());
    // A value the file will not take fails alone; a busy, full or broken file fails the batch as one.
    if (ops.size() > 1 && (code == SQLITE_TOOBIG || code == SQLITE_CONSTRAINT || code == SQLITE_MISMATCH))
        for (size_t i = 0; i < ops.size(); ++i)
            if (auto one = Run({ops[i]}, &code)) results[i] = (*one)[0];
    return results;
}

int64_t SqliteStore::Purge(int64_t beforeMs) {
    std::lock_guard lock(mutex_);
    // Declared after the lock, so the statement is reset before the mutex is released.
    Use purge{Statement(kPurge)};
    // Removes signatures strictly older than beforeMs; -1 tells a failure from a purge that found
    // none.
    if (purge.Bind(1, beforeMs).Step() != SQLITE_DONE) return -1;
    return sqlite3_changes(db_);
}

std::optional<CloudStore::Record> SqliteStore::Get(const std::string& id) {
    std::lock_guard lock(mutex_);
    Use read{Statement(kRead)};
    // A missing record and a failed read both give an empty result.
    if (read.Bind(1, id).Step() != SQLITE_ROW) return std::nullopt;
    Record r;
    r.data = read.Text(0);
    r.writtenAt = sqlite3_column_int64(read.s, 1);
    return r;
}

}  // namespace tl::cloud
