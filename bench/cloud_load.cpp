// tidelorn-cloud under load: keep-alive clients, each request freshly signed (TCset, a 1 KiB record),
// at 1, 16, 64 and 200 clients against SQLite and PostgreSQL, beside a floor measured in the same run:
// the same statements run straight on the database, one request per transaction, from one connection.
// The PostgreSQL server is the benchmark's own (Debian's binaries, a temporary cluster, fsync on).
//
// Counters: rps (requests per second), p50_ms, p99_ms; for a load run also floor_rps, the floor
// measured just before it, and x_floor, rps over that floor (the disk's speed drifts with the machine's
// load). What the service aims at: one client at least 0.5 x the SQLite floor; 64 clients at least 1.0 x the
// floor (concurrent writes share a transaction); p99 under 50 ms at 200 clients.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "cloud/CloudService.h"
#include "support/CloudServiceRunner.h"
#include "support/TempPostgres.h"

namespace {

using namespace tl;
using Clock = std::chrono::steady_clock;

constexpr double kSeconds = 2.0;
const std::string kRecord = "{\"money\":123456,\"pad\":\"" + std::string(1000, 'p') + "\"}";

int64_t WallNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

test::TempPostgres& Postgres() {
    static test::TempPostgres server(/*durable=*/true);
    return server;
}

// A fresh database of that kind: a PostgreSQL URI, or "" for a fresh SQLite file the runner makes.
std::string Fresh(const std::string& backend, const std::string& name) {
    if (backend == "sqlite") return "";
    return Postgres().CreateDatabase("bench_" + name);
}

void Report(benchmark::State& state, std::vector<double>& latencies, double seconds, double floor) {
    std::sort(latencies.begin(), latencies.end());
    auto at = [&](double q) {
        return latencies.empty() ? 0.0
                                 : latencies[std::min(latencies.size() - 1, size_t(q * latencies.size()))];
    };
    double rps = latencies.size() / seconds;
    state.counters["rps"] = rps;
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    if (floor > 0) {
        state.counters["floor_rps"] = floor;
        state.counters["x_floor"] = rps / floor;
    }
}

// The floor: one request's statements per transaction, straight on a fresh database from one
// connection, for `seconds`. Requests per second; 0 with the reason.
double FloorRun(const std::string& backend, double seconds, std::vector<double>& latencies,
                std::string* error) {
    std::string target = Fresh(backend, "floor");
    if (target.empty())
        target =
            (std::filesystem::temp_directory_path() / ("tl-bench-floor-" + std::to_string(getpid()) + ".db"))
                .string();
    auto clean = [&] {
        if (!cloud::CloudStore::IsPostgres(target))
            for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(target + suffix);
    };
    clean();
    cloud::StoreOptions one;
    one.connections = 1;
    auto store = cloud::CloudStore::Open(target, error, one);
    if (!store) return 0;
    auto start = Clock::now();
    for (int64_t i = 0; Clock::now() - start < std::chrono::duration<double>(seconds); ++i) {
        cloud::StoreOp op{cloud::StoreOp::Put, "tidelorn+floor" + std::to_string(i % 64),
                          "floor-sign-" + std::to_string(i), kRecord, WallNow()};
        auto t0 = Clock::now();
        auto result = store->Apply({op});
        latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        if (result[0].status != cloud::StoreResult::Done) {
            if (error) *error = "a floor write failed";
            return 0;
        }
    }
    double rps = latencies.size() / std::chrono::duration<double>(Clock::now() - start).count();
    store.reset();
    clean();
    return rps;
}

void Floor(benchmark::State& state, std::string backend) {
    for (auto _ : state) {
        std::vector<double> latencies;
        std::string error;
        if (FloorRun(backend, kSeconds, latencies, &error) <= 0) {
            state.SkipWithError(error.c_str());
            return;
        }
        Report(state, latencies, kSeconds, 0);
    }
}

void Load(benchmark::State& state, std::string backend) {
    int clients = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // The floor right before, on the same disk in the same moment: the machine's load drifts.
        std::vector<double> floorLatencies;
        std::string error;
        double floor = FloorRun(backend, 1.0, floorLatencies, &error);
        if (floor <= 0) {
            state.SkipWithError(error.c_str());
            return;
        }
        std::string name = backend + "-" + std::to_string(clients);
        std::string target = Fresh(backend, "load_" + std::to_string(clients));
        std::unique_ptr<test::CloudServiceRunner> runner;
        try {
            runner = std::make_unique<test::CloudServiceRunner>("bench-" + name, cloud::CloudServiceOptions{},
                                                                target);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        int port = runner->service->port();
        std::vector<std::vector<double>> perClient(clients);
        std::atomic<int64_t> failures{0};
        auto start = Clock::now();
        auto until =
            start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kSeconds));
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c)
            threads.emplace_back([&, c] {
                httplib::Client client("127.0.0.1", port);
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);
                client.set_read_timeout(30);
                std::string id = "tidelorn+client" + std::to_string(c);
                int64_t stamp = WallNow();
                while (Clock::now() < until) {
                    stamp = std::max(stamp + 1, WallNow());  // a fresh signature every time
                    std::string body = test::CloudServiceRunner::Signed(id, stamp, kRecord);
                    auto t0 = Clock::now();
                    auto r = client.Post("/api?cmd=TCset", body, "application/json");
                    double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                    auto answer = r && r->status == 200 ? CloudRecords::ReadRsp(r->body) : std::nullopt;
                    if (answer && answer->ret == 0)
                        perClient[c].push_back(ms);
                    else
                        ++failures;
                }
            });
        for (auto& t : threads) t.join();
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::vector<double> all;
        for (auto& l : perClient) all.insert(all.end(), l.begin(), l.end());
        Report(state, all, seconds, floor);
        state.counters["failures"] = static_cast<double>(failures);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The floors alone, then each load run beside a floor of its own.
    for (std::string backend : {"sqlite", "postgres"})
        benchmark::RegisterBenchmark(("Floor/" + backend).c_str(), Floor, backend)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    for (std::string backend : {"sqlite", "postgres"}) {
        auto* load = benchmark::RegisterBenchmark(("Load/" + backend).c_str(), Load, backend);
        for (int clients : {1, 16, 64, 200}) load->Arg(clients);
        load->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
