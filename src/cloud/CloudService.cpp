/*
 * Answers signed save commands over HTTP or through Handle. Check settles everything that needs no
 * database and yields either a refusal or a store operation; the operation then goes to the store,
 * directly from Handle or through queue_ from OnRequest, and Finish turns the result into the
 * answer. On the HTTP path the reply travels with the queued operation and is called when its
 * result arrives. Bind comes before Run and supplies the port for the generated configuration.
 */
#include "cloud/CloudService.h"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "cloud/StoreQueue.h"

namespace tl::cloud {

namespace {

bool SameText(const std::string& a, const std::string& b) {
    // Constant time in the length of the expected text: the comparison does not tell how much matched.
    if (a.size() != b.size()) return false;
    // The differing bits of every pair gather in diff, so one mismatch anywhere leaves it
    // non-zero: 'a' against 'c' gives 0x61 ^ 0x63 = 2.
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

bool HasControl(const std::string& s) {
    // The bytes are read as unsigned: as signed char, UTF-8 bytes from 0x80 up would be negative
    // and count as below 0x20.
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

RspUserData Answer(int ret, std::string msg) { return RspUserData{ret, std::move(msg)}; }

HttpResponse Json(int status, std::string body) {
    HttpResponse r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

void Log(const std::string& cmd, int ret) {
    // Any other command is text chosen by the client, so a fixed word stands in for it in the log.
    const char* name = cmd == "TCget" || cmd == "TCset" ? cmd.c_str() : "unknown";
    std::fprintf(stderr, "tidelorn-cloud: %s ret %d\n", name, ret);
}

// Signatures kept past the window: a replay reaching an instance whose clock runs a little ahead of
// the one that accepted the request is still caught.
constexpr int64_t kClockMarginMs = 60'000;

}  // namespace

CloudService::CloudService(CloudStore& store, CloudServiceOptions options)
    : store_(store), options_(std::move(options)) {
    now = [] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    };
    HttpFrontOptions http;
    http.host = options_.host;
    http.port = options_.port;
    http.maxBodyBytes = options_.maxBodyBytes;
    http.maxHeaderBytes = options_.maxHeaderBytes;
    http.requestTimeoutMs = options_.requestTimeoutMs;
    http.idleTimeoutMs = options_.idleTimeoutMs;
    http.keepAlive = options_.keepAlive;
    http.allowOrigin = options_.allowOrigin;
    front_ = std::make_unique<HttpFront>(http, [this](HttpRequest&& request, HttpFront::Reply reply) {
        OnRequest(std::move(request), std::move(reply));
    });
    queue_ = std::make_unique<StoreQueue>(store_, options_.maxBatch);
    queue_->Every(60'000, [this] { PurgeSeen(); });
}

CloudService::~CloudService() {
    Stop();
    // Queued callbacks hold replies that post into the front, so the queue has to be gone before
    // the front is.
    queue_.reset();  // finishes the queued work; its answers go nowhere once the loop has ended
    front_.reset();
}

bool CloudService::Bind(std::string* error, bool* inUse) {
    if (!front_->Bind(error, inUse)) return false;
    port_ = front_->port();
    return true;
}

void CloudService::Run() { front_->Run(); }

bool CloudService::IsRunning() const { return front_ && front_->IsRunning(); }

void CloudService::Stop() {
    if (front_) front_->Stop();
}

std::string CloudService::ConfigDocument() const {
    if (!options_.configDocument.empty()) return options_.configDocument;
    RspConfigData doc;
    doc.modnum = 10;
    RspConfigItem all;
    all.GroupID = 1;
    for (uint32_t n = 0; n < 10; ++n) all.allow_nums.push_back(n);
    all.groud_url.push_back(options_.publicUrl.empty()
                                ? "http://" + options_.host + ":" + std::to_string(port_) + "/api"
                                : options_.publicUrl);
    doc.groupsInfo.push_back(all);
    return CloudRecords::Write(doc);
}

// A timestamp may lie one window ahead of the clock and is accepted until one window after it, so
// a signature can matter for two windows after it was recorded. With the default window of 600000
// ms and the margin of 60000, signatures older than 1260000 ms (21 minutes) go.
int64_t CloudService::PurgeSeen() { return store_.Purge(now() - 2 * options_.windowMs - kClockMarginMs); }

CloudService::Checked CloudService::Check(const std::string& cmd, const std::string& body) {
    Checked c;
    if (cmd != "TCget" && cmd != "TCset") {
        c.refusal = Answer(UnknownCommand, "unknown command");
        return c;
    }
    auto req = CloudRecords::ReadReq(body);
    if (!req || req->openid.empty() || req->openid.size() > 256 || req->sign.empty() ||
        HasControl(req->openid)) {
        c.refusal = Answer(BadRequest, "not a signed request");
        return c;
    }
    // An empty signing text refuses every request. The timestamp is part of what is signed, so
    // changing it to fit the window breaks the signature.
    if (options_.signingText.empty() ||
        !SameText(CloudRecords::Sign(req->openid, req->timestamp, options_.signingText), req->sign)) {
        c.refusal = Answer(BadSign, "wrong signature");
        return c;
    }
    // One reading of the clock serves both the window test and the recorded time. At t = 1000000
    // with a window of 600000, timestamps from 400000 to 1600000 pass, both ends included.
    int64_t t = now();
    if (req->timestamp < t - options_.windowMs || req->timestamp > t + options_.windowMs) {
        c.refusal = Answer(OutOfWindow, "timestamp outside the accepted window");
        return c;
    }
    // With exceptions off, text that does not parse gives a discarded value, which is not an
    // object either.
    if (cmd == "TCset" && !nlohmann::json::parse(req->data, nullptr, false).is_object()) {
        c.refusal = Answer(BadRecord, "data is not a JSON object");
        return c;
    }
    c.op.kind = cmd == "TCget" ? StoreOp::Get : StoreOp::Put;
    c.op.id = std::move(req->openid);
    c.op.sign = std::move(req->sign);
    if (cmd == "TCset") c.op.data = std::move(req->data);
    c.op.nowMs = t;
    return c;
}

RspUserData CloudService::Finish(StoreOp::Kind kind, const StoreResult& result) {
    switch (result.status) {
        case StoreResult::Replayed:
            return Answer(Replayed, "request already used");
        case StoreResult::Failed:
            return Answer(StoreFailed,
                          kind == StoreOp::Get ? "cannot read the record" : "cannot store the record");
        case StoreResult::Done:
            break;
    }
    // A missing record is a success with empty text; ret tells it apart from a failed read.
    if (kind == StoreOp::Get) return Answer(Ok, result.data.value_or(""));
    return Answer(Ok, "ok");
}

RspUserData CloudService::Handle(const std::string& cmd, const std::string& body) {
    Checked c = Check(cmd, body);
    if (c.refusal) return *c.refusal;
    std::vector<StoreResult> results = store_.Apply({c.op});
    // A default StoreResult is Failed, so an empty result list is answered with StoreFailed.
    return Finish(c.op.kind, results.empty() ? StoreResult{} : results[0]);
}

void CloudService::OnRequest(HttpRequest&& request, HttpFront::Reply reply) {
    bool get = request.method == "GET", post = request.method == "POST";
    if (request.path == "/config") {
        reply(get ? Json(200, ConfigDocument()) : Json(405, R"({"error":"method not allowed"})"));
    } else if (request.path == "/health") {
        if (!get) return reply(Json(405, R"({"error":"method not allowed"})"));
        // A default StoreOp is a Ping, so the check takes the same queue as the commands and
        // touches no record.
        queue_->Submit(StoreOp{}, [reply](StoreResult r) {
            reply(r.status == StoreResult::Done ? Json(200, R"({"status":"ok"})")
                                                : Json(503, R"({"status":"database unavailable"})"));
        });
    } else if (request.path == "/api" || request.path == "/") {
        if (!post) return reply(Json(405, R"({"error":"method not allowed"})"));
        std::string cmd = HttpFront::QueryValue(request.query, "cmd");
        Checked c = Check(cmd, request.body);
        if (c.refusal) {
            Log(cmd, c.refusal->ret);
            return reply(Json(200, CloudRecords::Write(*c.refusal)));
        }
        // The kind is copied out first, because c.op is moved into the queue while the callback
        // still needs it.
        StoreOp::Kind kind = c.op.kind;
        queue_->Submit(std::move(c.op), [cmd, kind, reply](StoreResult r) {
            RspUserData answer = Finish(kind, r);
            Log(cmd, answer.ret);
            reply(Json(200, CloudRecords::Write(answer)));
        });
    } else {
        reply(Json(404, R"({"error":"not found"})"));
    }
}

}  // namespace tl::cloud
