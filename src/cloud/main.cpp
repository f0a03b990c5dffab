// tidelorn-cloud: the reference save service of Tidelorn (see README, "Cloud save").
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "cloud/CloudService.h"

namespace {
// A signal handler gets no context argument, so the service is reached through this pointer. It is
// set only while main's service exists.
tl::cloud::CloudService* gService = nullptr;
void OnSignal(int) {
    if (gService) gService->Stop();
}

bool ReadFile(const std::string& path, std::string& out) {
    // Binary mode keeps the bytes unchanged. An empty file still gives true with empty text, which
    // is why main tests the signing text separately.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"tidelorn-cloud - the save service of Tidelorn"};
    std::string db, signingFile, configFile;
    tl::cloud::CloudServiceOptions o;
    // Replaces the struct's default of 0 (any free port) before parsing, so it holds when --port
    // is missing.
    o.port = 8787;
    double windowSeconds = 600;
    app.add_option("--db", db, "SQLite file of the records (created when missing)")->required();
    app.add_option("--signing-text-file", signingFile, "file holding the signing text shared with the game")
        ->required();
    app.add_option("--port", o.port, "port to listen on (0: any free port; default 8787)");
    app.add_option("--host", o.host, "address to listen on (default 127.0.0.1)");
    app.add_option("--window-seconds", windowSeconds, "accepted clock difference of a request (default 600)");
    app.add_option("--max-body-bytes", o.maxBodyBytes, "largest request body (default 1048576)");
    app.add_option("--config-file", configFile,
                   "configuration document to serve instead of the generated one");
    app.add_option("--public-url", o.publicUrl, "save address the generated configuration hands out");
    CLI11_PARSE(app, argc, argv);
    // Seconds may have a fraction: 0.5 becomes 500 ms.
    o.windowMs = static_cast<int64_t>(windowSeconds * 1000);

    // Unusable input files end with code 2; a store or an address that cannot be opened ends with
    // 1.
    if (!ReadFile(signingFile, o.signingText)) {
        std::fprintf(stderr, "tidelorn-cloud: cannot read the signing text file %s\n", signingFile.c_str());
        return 2;
    }
    // A line end left by an editor would become part of the signed text and no sign would match:
    // "abc\r\n" becomes "abc". Spaces stay.
    while (!o.signingText.empty() && (o.signingText.back() == '\n' || o.signingText.back() == '\r'))
        o.signingText.pop_back();
    if (o.signingText.empty()) {
        std::fprintf(stderr, "tidelorn-cloud: the signing text file %s is empty\n", signingFile.c_str());
        return 2;
    }
    if (!configFile.empty() && !ReadFile(configFile, o.configDocument)) {
        std::fprintf(stderr, "tidelorn-cloud: cannot read the configuration file %s\n", configFile.c_str());
        return 2;
    }
    // Declared before the service, which keeps a reference to it, so it is destroyed after the
    // service.
    tl::cloud::CloudStore store;
    std::string error;
    if (!store.Open(db, &error)) {
        std::fprintf(stderr, "tidelorn-cloud: cannot open %s: %s\n", db.c_str(), error.c_str());
        return 1;
    }
    tl::cloud::CloudService service(store, o);
    if (!service.Bind(&error)) {
        std::fprintf(stderr, "tidelorn-cloud: %s\n", error.c_str());
        return 1;
    }
    // Set before the handlers are installed, so a signal finds the service.
    gService = &service;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("tidelorn-cloud listening on http://%s:%d (configuration at /config)\n", o.host.c_str(),
                service.port());
    // Run blocks, and output to a pipe is buffered; without the flush a waiting launcher would not
    // see the port.
    std::fflush(stdout);
    service.Run();
    // Cleared before service is destroyed, so a late signal does not reach a dead object.
    gService = nullptr;
    return 0;
}
