/*
 * Applies batches of signed store operations as PostgreSQL transactions over a small pool of libpq
 * connections. Open makes the first connection, upgrades the schema and leaves the other pool
 * slots null; each public call leases a slot, has Ready connect and prepare it if needed, and
 * returns it. Apply goes through Batch, which repeats Attempt::Run after transient failures under
 * one owner token, so a commit whose answer was lost is recognised instead of being reported as a
 * replay. The pool is shared under the mutex, while a leased connection belongs to one thread.
 */
#include "cloud/PostgresStore.h"

#include <libpq-fe.h>

#include <chrono>
#include <initializer_list>
#include <thread>
#include <unordered_set>

namespace tl::cloud {

namespace {

// Each entry upgrades the schema by one version; an applied one is never edited, only followed.
const char* const kMigrations[] = {
    // 1: the latest record per id, and the signatures seen (with the token of the batch that wrote them).
    "CREATE TABLE IF NOT EXISTS records (id TEXT PRIMARY KEY, data TEXT NOT NULL, written_at BIGINT NOT "
    "NULL);"
    "CREATE TABLE IF NOT EXISTS seen (sign TEXT PRIMARY KEY, at BIGINT NOT NULL, owner TEXT)",
    // 2: the purge of old signatures finds them by time.
    "CREATE INDEX IF NOT EXISTS seen_at ON seen (at)",
};
// Adding a migration means raising kSchemaVersion with it, since version v is read from index v -
// 1.
static_assert(sizeof kMigrations / sizeof kMigrations[0] == CloudStore::kSchemaVersion);

struct Prepared {
    const char* name;
    const char* sql;
};
// Prepared statements live in one server session, so every new connection has to prepare this
// whole list. The casts fix the parameter types, because PQprepare is given none. In tl_seen,
// RETURNING yields a row only when the signature was inserted, so zero rows means it was already
// there.
const Prepared kStatements[] = {
    {"tl_seen",
     "INSERT INTO seen (sign, at, owner) VALUES ($1::text, $2::bigint, $3::text) ON CONFLICT (sign) DO "
     "NOTHING "
     "RETURNING 1"},
    {"tl_owner", "SELECT owner FROM seen WHERE sign = $1::text"},
    {"tl_get", "SELECT data FROM records WHERE id = $1::text"},
    {"tl_put",
     "INSERT INTO records (id, data, written_at) VALUES ($1::text, $2::text, $3::bigint) "
     "ON CONFLICT (id) DO UPDATE SET data = excluded.data, written_at = excluded.written_at"},
    {"tl_read", "SELECT data, written_at FROM records WHERE id = $1::text"},
    {"tl_purge", "DELETE FROM seen WHERE at < $1::bigint"},
};

// Owns one PGresult and clears it on scope exit; copying is off because two owners would clear it
// twice. A null result, which libpq gives when it cannot even build one, counts as not ok and has
// an empty state.
struct Result {
    PGresult* r = nullptr;
    explicit Result(PGresult* result) : r(result) {}
    ~Result() { PQclear(r); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    bool ok() const {
        ExecStatusType s = PQresultStatus(r);
        return r && (s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK);
    }
    int rows() const { return PQntuples(r); }
    // The row must exist, so callers check rows() first.
    std::string text(int row, int column) const {
        return std::string(PQgetvalue(r, row, column), static_cast<size_t>(PQgetlength(r, row, column)));
    }
    std::string state() const {
        const char* s = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
        return s ? s : "";
    }
};

// The values array holds four parameters, so a statement with more needs it enlarged. The strings
// in the initializer list live until the caller's full expression ends, which keeps the c_str
// pointers valid during the call.
Result Exec(PGconn* c, const char* name, std::initializer_list<std::string> params) {
    const char* values[4];
    int n = 0;
    for (auto& p : params) values[n++] = p.c_str();
    return Result(PQexecPrepared(c, name, n, values, nullptr, nullptr, 0));
}

// Worth another try: the connection went, a serializable transaction lost a race, a deadlock was
// broken, or the server is restarting.
bool Transient(PGconn* c, const std::string& state) {
    // An empty SQLSTATE means the server gave no verdict, so the batch may or may not have been
    // committed; trying again is right because the owner token settles that.
    if (!c || PQstatus(c) != CONNECTION_OK || state.empty()) return true;
    // The prefix test takes the whole connection class, for example 08006; a state such as 22001
    // matches nothing here and ends the retries.
    return state.rfind("08", 0) == 0 || state == "40001" || state == "40P01" || state == "57P01" ||
           state == "57P02" || state == "57P03";
}

std::string Message(PGconn* c) {
    std::string m = c ? PQerrorMessage(c) : "out of memory";
    while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.pop_back();
    return m;
}

int64_t WallMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// Runs the whole batch as one transaction, so after a false return the entries in results mean
// nothing: some may say Done for work that was rolled back. The caller passes the same token on
// every try of a batch and sizes results to match ops.
struct PostgresStore::Attempt {
    // One try of a batch: false with the SQLSTATE of what failed ("" when no answer came).
    static bool Run(PGconn* c, const std::vector<StoreOp>& ops, const std::string& token,
                    std::vector<StoreResult>& results, std::string* state) {
        auto fail = [&](const Result& r) {
            *state = r.state();
            // The SQLSTATE is taken before this. Without the rollback a live connection would go
            // back to the pool inside an aborted transaction, and the next BEGIN on it would not
            // start a fresh one.
            if (PQstatus(c) == CONNECTION_OK && PQtransactionStatus(c) != PQTRANS_IDLE)
                PQclear(PQexec(c, "ROLLBACK"));
            return false;
        };
        Result begin(PQexec(c, "BEGIN"));
        if (!begin.ok()) return fail(begin);
        std::unordered_set<std::string> signs;  // recorded by this batch
        for (size_t i = 0; i < ops.size(); ++i) {
            const StoreOp& op = ops[i];
            StoreResult& out = results[i];
            out = StoreResult{StoreResult::Done, std::nullopt};
            // A ping carries no signature to record; it only proves a round trip to the server.
            if (op.kind == StoreOp::Ping) {
                Result ping(PQexec(c, "SELECT 1"));
                if (!ping.ok()) return fail(ping);
                continue;
            }
            bool applied = false;  // an earlier try of this batch committed it, its answer was lost
            {
                Result seen = Exec(c, "tl_seen", {op.sign, std::to_string(op.nowMs), token});
                if (!seen.ok()) return fail(seen);
                if (seen.rows() == 0) {
                    // A second operation with the same signature in one batch finds a row bearing
                    // this batch's own token, which the owner check below would mistake for an
                    // earlier try. With signatures A, A the first is Done and the second Replayed,
                    // on the first try and on a repeat alike.
                    if (signs.count(op.sign)) {
                        out.status = StoreResult::Replayed;
                        continue;
                    }
                    Result owner = Exec(c, "tl_owner", {op.sign});
                    if (!owner.ok()) return fail(owner);
                    // A missing row, a null owner or a foreign token all mean that another batch
                    // used this signature.
                    if (owner.rows() != 1 || PQgetisnull(owner.r, 0, 0) || owner.text(0, 0) != token) {
                        out.status = StoreResult::Replayed;
                        continue;
                    }
                    applied = true;
                }
                signs.insert(op.sign);
            }
            // A read is repeated even when an earlier try committed, since its data was lost with
            // the answer. An absent record is still Done, with data left empty.
            if (op.kind == StoreOp::Get) {
                Result get = Exec(c, "tl_get", {op.id});
                if (!get.ok()) return fail(get);
                // A write already committed by an earlier try is skipped: another batch may have
                // stored a newer value for the id since, and writing again would put the old one
                // back.
                if (get.rows() == 1) out.data = get.text(0, 0);
            } else if (!applied) {
                Result put = Exec(c, "tl_put", {op.id, op.data, std::to_string(op.nowMs)});
                if (!put.ok()) return fail(put);
            }
        }
        // If the connection drops here the outcome is unknown. The next try inserts the same
        // signatures: new rows mean the commit never happened, rows with this token mean it did.
        Result commit(PQexec(c, "COMMIT"));
        if (!commit.ok()) return fail(commit);
        return true;
    }
};

std::unique_ptr<PostgresStore> PostgresStore::Open(const std::string& uri, const StoreOptions& options,
                                                   std::string* error) {
    std::unique_ptr<PostgresStore> store(new PostgresStore);
    store->uri_ = uri;
    store->options_ = options;
    if (store->options_.connections < 1) store->options_.connections = 1;
    if (store->options_.attempts < 1) store->options_.attempts = 1;
    PGconn* first = store->Connect(error);
    if (!first) return nullptr;
    // The pool owns the connection from here on, so the early returns below close it through the
    // destructor.
    store->idle_.push_back(first);
    if (!store->Migrate(first, error)) return nullptr;
    for (auto& s : kStatements) {
        Result r(PQprepare(first, s.name, s.sql, 0, nullptr));
        if (!r.ok()) {
            if (error) *error = Message(first);
            return nullptr;
        }
    }
    // The added slots are null; Ready connects each one when it is first leased.
    store->idle_.resize(static_cast<size_t>(store->options_.connections), nullptr);
    return store;
}

PostgresStore::~PostgresStore() {
    // Only connections in the pool are closed, so every lease must have been returned by now.
    // PQfinish accepts the null slots.
    for (auto* c : idle_) PQfinish(c);
}

pg_conn* PostgresStore::Connect(std::string* error) {
    // Keywords before "dbname" are defaults the URI may override. A server that went away without a
    // word is noticed by the keep-alives instead of after hours.
    const char* keys[] = {"connect_timeout",
                          "application_name",
                          "keepalives_idle",
                          "keepalives_interval",
                          "keepalives_count",
                          "dbname",
                          nullptr};
    const char* values[] = {"5", "tidelorn-cloud", "30", "10", "3", uri_.c_str(), nullptr};
    // The last argument lets libpq expand the "dbname" value as a full connection string or URI.
    PGconn* c = PQconnectdbParams(keys, values, 1);
    if (PQstatus(c) != CONNECTION_OK) {
        if (error) *error = Message(c);
        PQfinish(c);
        return nullptr;
    }
    // No statement may hold a worker for long; a server that does not know the setting keeps its own.
    PQclear(PQexec(c, "SET statement_timeout = 10000"));
    return c;
}

// Blocks without a time limit until a slot is free. The slot may be null or hold a dead
// connection, so callers go through Ready before using it, and must hand back the pointer as Ready
// left it, even when null, or the pool shrinks for good.
pg_conn* PostgresStore::Lease() {
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [&] { return !idle_.empty(); });
    PGconn* c = idle_.back();
    idle_.pop_back();
    return c;
}

void PostgresStore::Return(pg_conn* conn) {
    {
        std::lock_guard lock(mutex_);
        idle_.push_back(conn);
    }
    returned_.notify_one();
}

// Brings the schema to kSchemaVersion, each step in its own transaction with its version row, so a
// step and its mark are committed together or not at all. Up to five rounds are made, with pauses
// of 50, 100, 150 and 200 ms between them.
bool PostgresStore::Migrate(pg_conn* c, std::string* error) {
    // Instances that start together race to create the same tables: the loser's statement fails and
    // its next round finds the work done.
    for (int round = 0; round < 5; ++round) {
        if (round > 0) std::this_thread::sleep_for(std::chrono::milliseconds(50 * round));
        // This function never reconnects, so further rounds on a lost connection would be useless.
        if (PQstatus(c) != CONNECTION_OK) break;
        Result table(PQexec(c,
                            "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER PRIMARY KEY, "
                            "applied_at BIGINT NOT NULL)"));
        if (!table.ok()) continue;
        Result newest(PQexec(c, "SELECT coalesce(max(version), 0) FROM schema_version"));
        if (!newest.ok()) continue;
        // A newer schema is final, so it returns at once instead of using up the rounds.
        if (std::stoi(newest.text(0, 0)) > kSchemaVersion) {
            if (error)
                *error = "the database has schema version " + newest.text(0, 0) +
                         ", newer than this service (" + std::to_string(kSchemaVersion) + ")";
            return false;
        }
        bool ok = true;
        for (int v = 1; v <= kSchemaVersion && ok; ++v) {
            Result begin(PQexec(c, "BEGIN"));
            std::string version = std::to_string(v), now = std::to_string(WallMillis());
            const char* params[] = {version.c_str(), now.c_str()};
            // The version row is written first: a second instance waits on it, then skips the step.
            Result mark(PQexecParams(c,
                                     "INSERT INTO schema_version (version, applied_at) VALUES ($1::integer, "
                                     "$2::bigint) ON CONFLICT (version) DO NOTHING RETURNING 1",
                                     2, nullptr, params, nullptr, nullptr, 0));
            ok = begin.ok() && mark.ok();
            bool fresh = ok && mark.rows() == 1;
            // No row back means the version was applied before, and the transaction is rolled back
            // with nothing to keep. On an up-to-date database every step takes this path.
            if (fresh) {
                Result step(PQexec(c, kMigrations[v - 1]));
                ok = step.ok();
            }
            Result end(PQexec(c, ok && fresh ? "COMMIT" : "ROLLBACK"));
            ok = ok && end.ok();
        }
        if (ok) return true;
    }
    if (error) *error = "cannot create the tables: " + Message(c);
    return false;
}

// PQstatus is libpq's local view and costs no round trip, so a connection the server dropped
// passes here until a statement fails on it; the following call then replaces it. On failure c is
// null, which is a valid slot to return.
bool PostgresStore::Ready(pg_conn*& c) {
    if (c && PQstatus(c) == CONNECTION_OK) return true;
    PQfinish(c);
    c = Connect(nullptr);
    if (!c) return false;
    for (auto& s : kStatements) {
        Result r(PQprepare(c, s.name, s.sql, 0, nullptr));
        if (!r.ok()) {
            // A connection lacking some statements must not stay in the pool, because the status
            // check above would accept it next time.
            PQfinish(c);
            c = nullptr;
            return false;
        }
    }
    return true;
}

// Tries the batch up to options_.attempts times, waiting 0, 20, 100, 400 and then 1000 ms before
// each. With three attempts that is at most 120 ms of sleep. A failure that is not transient ends
// it at once.
bool PostgresStore::Batch(pg_conn*& c, const std::vector<StoreOp>& ops, std::vector<StoreResult>& results,
                          std::string* state) {
    static constexpr int kBackoffMs[] = {0, 20, 100, 400, 1000};
    // Made once, outside the loop: a new token per try would turn this batch's own committed
    // signatures into replays.
    std::string token = NewOwnerToken();
    for (int attempt = 0; attempt < options_.attempts; ++attempt) {
        int wait = kBackoffMs[std::min(attempt, 4)];
        if (wait) std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        state->clear();
        if (!Ready(c)) continue;
        if (Attempt::Run(c, ops, token, results, state)) return true;
        if (!Transient(c, *state)) return false;
    }
    return false;
}

std::vector<StoreResult> PostgresStore::Apply(const std::vector<StoreOp>& ops) {
    PGconn* c = Lease();
    std::vector<StoreResult> results(ops.size());
    std::string state;
    if (!Batch(c, ops, results, &state)) {
        // Drops what the failed tries left behind, such as Done for operations that were rolled
        // back.
        results.assign(ops.size(), StoreResult{});
        // A value the database will not take (classes 22, 23, 54) fails alone; a timeout or a full
        // disk would only fail once per operation, so the batch fails as one.
        std::string kind = state.substr(0, 2);
        if (ops.size() > 1 && (kind == "22" || kind == "23" || kind == "54")) {
            for (size_t i = 0; i < ops.size(); ++i) {
                std::vector<StoreResult> one(1);
                // Each operation now runs as its own batch with its own token and retries; one
                // that fails keeps the default result.
                if (Batch(c, {ops[i]}, one, &state)) results[i] = one[0];
            }
        }
    }
    Return(c);
    return results;
}

// Deletes signatures strictly older than beforeMs and returns their count, or -1 on failure,
// without retrying. A purged signature counts as new if it comes again.
int64_t PostgresStore::Purge(int64_t beforeMs) {
    PGconn* c = Lease();
    int64_t n = -1;
    if (Ready(c)) {
        Result r = Exec(c, "tl_purge", {std::to_string(beforeMs)});
        if (r.ok()) n = std::stoll(PQcmdTuples(r.r));
    }
    Return(c);
    return n;
}

// Returns 0 both for an empty version table and when the database cannot be asked.
int PostgresStore::SchemaVersion() {
    PGconn* c = Lease();
    int v = 0;
    if (Ready(c)) {
        Result r(PQexec(c, "SELECT coalesce(max(version), 0) FROM schema_version"));
        if (r.ok()) v = std::stoi(r.text(0, 0));
    }
    Return(c);
    return v;
}

// An empty result covers a missing record and a failed query alike.
std::optional<CloudStore::Record> PostgresStore::Get(const std::string& id) {
    PGconn* c = Lease();
    std::optional<Record> record;
    if (Ready(c)) {
        Result r = Exec(c, "tl_read", {id});
        if (r.ok() && r.rows() == 1) record = Record{r.text(0, 0), std::stoll(r.text(0, 1))};
    }
    Return(c);
    return record;
}

}  // namespace tl::cloud
