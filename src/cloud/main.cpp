// tidelorn-cloud: the reference save service of Tidelorn (see README, "Cloud save").
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "cloud/CloudService.h"

namespace {

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    // On failure `out` keeps its old value. An empty file still counts as read, so callers check
    // for emptiness themselves.
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// A connection URI may carry a password: messages show it without one.
std::string Shown(const std::string& target) {
    size_t scheme = target.find("://");
    if (scheme == std::string::npos) return target;
    // Both searches start after "://", so the colon of the scheme itself is not taken for the one
    // before a password.
    size_t at = target.find('@', scheme + 3);
    size_t colon = target.find(':', scheme + 3);
    if (at == std::string::npos || colon == std::string::npos || colon > at) return target;
    return target.substr(0, colon) + ":***" + target.substr(at);
}

// Every connection is a descriptor: allow as many as the system lets this process have.
void RaiseDescriptorLimit() {
    rlimit limit{};
    // Only the soft limit moves, up to the hard one, which needs no privilege. If either call
    // fails the service simply runs with the limit it had.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"tidelorn-cloud - the save service of Tidelorn"};
    std::string db, signingFile, configFile;
    tl::cloud::CloudServiceOptions o;
    tl::cloud::StoreOptions storeOptions;
    o.port = 8787;
    // The values set before parsing are the defaults, as CLI11 leaves the variable of an option
    // that was not given alone. Seconds are doubles so that fractions work: 0.5 becomes 500 ms
    // below.
    double windowSeconds = 600, requestSeconds = 10, idleSeconds = 5;
    app.add_option("--db", db,
                   "SQLite file of the records (created when missing), or a PostgreSQL connection URI "
                   "postgresql://USER@HOST:PORT/DBNAME shared by several instances")
        ->required();
    app.add_option("--signing-text-file", signingFile, "file holding the signing text shared with the game")
        ->required();
    app.add_option("--port", o.port, "port to listen on (0: any free port; default 8787)");
    app.add_option("--host", o.host, "address to listen on (default 127.0.0.1)");
    app.add_option("--window-seconds", windowSeconds, "accepted clock difference of a request (default 600)");
    app.add_option("--max-body-bytes", o.maxBodyBytes, "largest request body (default 1048576)");
    app.add_option("--max-header-bytes", o.maxHeaderBytes,
                   "largest request line and headers (default 16384)");
    app.add_option("--request-timeout-seconds", requestSeconds,
                   "time for the headers and body of one request (default 10)");
    app.add_option("--idle-timeout-seconds", idleSeconds,
                   "idle keep-alive connections close after (default 5)");
    app.add_option("--allow-origin", o.allowOrigin,
                   "Access-Control-Allow-Origin: * or page origins separated by commas (default *)");
    app.add_option("--db-connections", storeOptions.connections,
                   "PostgreSQL connections of this instance (default 4)");
    app.add_option("--config-file", configFile,
                   "configuration document to serve instead of the generated one");
    app.add_option("--public-url", o.publicUrl, "save address the generated configuration hands out");
    // The macro returns from main by itself on a bad option or on --help, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);
    o.windowMs = static_cast<int64_t>(windowSeconds * 1000);
    o.requestTimeoutMs = static_cast<int>(requestSeconds * 1000);
    o.idleTimeoutMs = static_cast<int>(idleSeconds * 1000);

    if (!ReadFile(signingFile, o.signingText)) {
        std::fprintf(stderr, "tidelorn-cloud: cannot read the signing text file %s\n", signingFile.c_str());
        return 2;
    }
    // Line ends at the end of the file are not part of the signing text: "abc\r\n" loses "\n",
    // then "\r", and leaves "abc". Spaces stay and count.
    while (!o.signingText.empty() && (o.signingText.back() == '\n' || o.signingText.back() == '\r'))
        o.signingText.pop_back();
    // Checked after the trimming, so a file of nothing but line breaks is refused too.
    if (o.signingText.empty()) {
        std::fprintf(stderr, "tidelorn-cloud: the signing text file %s is empty\n", signingFile.c_str());
        return 2;
    }
    if (!configFile.empty() && !ReadFile(configFile, o.configDocument)) {
        std::fprintf(stderr, "tidelorn-cloud: cannot read the configuration file %s\n", configFile.c_str());
        return 2;
    }
    RaiseDescriptorLimit();
    // SIGINT and SIGTERM are taken by one thread that stops the service; the others never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A new thread inherits the mask of the one that starts it, so this must come before any
    // thread is started. A thread with these signals unblocked could receive one, and the default
    // action would end the process without service.Stop().
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the client has closed would otherwise end the process; with the
    // signal ignored the write just fails with an error.
    std::signal(SIGPIPE, SIG_IGN);

    std::string error;
    auto store = tl::cloud::CloudStore::Open(db, &error, storeOptions);
    if (!store) {
        std::fprintf(stderr, "tidelorn-cloud: cannot open %s: %s\n", Shown(db).c_str(), error.c_str());
        return 1;
    }
    // The service works on the store by reference. Declared after it, the service is destroyed
    // first.
    tl::cloud::CloudService service(*store, o);
    bool inUse = false;
    if (!service.Bind(&error, &inUse)) {
        std::fprintf(stderr, "tidelorn-cloud: %s\n", error.c_str());
        // Exit code 2 when Bind sets inUse, 1 for its other failures.
        return inUse ? 2 : 1;
    }
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        service.Stop();
    });
    // Not joined: if Run returned without a signal, a join would wait in sigwait for one.
    stopper.detach();
    // Printed after Bind and with the service's own port, because --port 0 leaves the choice to
    // the system.
    std::printf("tidelorn-cloud listening on http://%s:%d (configuration at /config)\n", o.host.c_str(),
                service.port());
    // Output to a pipe or file is buffered in blocks, so without the flush a program waiting for
    // this line might not see it while the service runs.
    std::fflush(stdout);
    service.Run();
    return 0;
}
