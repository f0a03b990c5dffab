/*
 * Serves the save commands over HTTP and decides which requests may reach the stored records. Both
 * command routes give the query word and the raw body to Handle, which tests them step by step and
 * answers with a code and a text that go back as JSON. The route handlers capture this, so the
 * object has to stay in place while the server runs. Bind comes before Run, and the port it finds
 * also goes into the generated configuration.
 */
#include "cloud/CloudService.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace tl::cloud {

namespace {

bool SameText(const std::string& a, const std::string& b) {
    // Constant time in the length of the expected text: the comparison does not tell how much matched.
    if (a.size() != b.size()) return false;
    // XOR gives 0 only for equal bytes and OR keeps each set bit, so one difference is enough:
    // "ab" against "ac" ends with 0x62 ^ 0x63 = 1.
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

RspUserData Answer(int ret, std::string msg) { return RspUserData{ret, std::move(msg)}; }

}  // namespace

CloudService::CloudService(CloudStore& store, CloudServiceOptions options)
    : store_(store), options_(std::move(options)), server_(std::make_unique<httplib::Server>()) {
    now = [] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    };
    server_->set_payload_max_length(options_.maxBodyBytes);
    if (!options_.keepAlive) server_->set_keep_alive_max_count(1);
    server_->Get("/config", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(ConfigDocument(), "application/json");
    });
    auto command = [this](const httplib::Request& req, httplib::Response& res) {
        std::string cmd = req.get_param_value("cmd");
        RspUserData answer = Handle(cmd, req.body);
        std::fprintf(stderr, "tidelorn-cloud: %s ret %d\n", cmd.substr(0, 16).c_str(), answer.ret);
        res.set_content(CloudRecords::Write(answer), "application/json");
    };
    server_->Post("/api", command);
    server_->Post("/", command);
}

CloudService::~CloudService() { Stop(); }

bool CloudService::Bind(std::string* error) {
    if (options_.port == 0) {
        port_ = server_->bind_to_any_port(options_.host);
    } else {
        // bind_to_port tells only success or failure, so the requested port is stored, or -1 to
        // fail the test below.
        port_ = server_->bind_to_port(options_.host, options_.port) ? options_.port : -1;
    }
    if (port_ <= 0) {
        if (error) *error = "cannot listen on " + options_.host + ":" + std::to_string(options_.port);
        return false;
    }
    return true;
}

void CloudService::Run() { server_->listen_after_bind(); }

bool CloudService::IsRunning() const { return server_ && server_->is_running(); }

void CloudService::Stop() {
    if (server_) server_->stop();
}

std::string CloudService::ConfigDocument() const {
    if (!options_.configDocument.empty()) return options_.configDocument;
    RspConfigData doc;
    doc.modnum = 10;
    RspConfigItem all;
    all.GroupID = 1;
    // 0 to 9 are all the remainders of modnum 10, which lets the single group take in every
    // player.
    for (uint32_t n = 0; n < 10; ++n) all.allow_nums.push_back(n);
    all.groud_url.push_back(options_.publicUrl.empty()
                                ? "http://" + options_.host + ":" + std::to_string(port_) + "/api"
                                : options_.publicUrl);
    doc.groupsInfo.push_back(all);
    return CloudRecords::Write(doc);
}

RspUserData CloudService::Handle(const std::string& cmd, const std::string& body) {
    if (cmd != "TCget" && cmd != "TCset") return Answer(UnknownCommand, "unknown command");
    auto req = CloudRecords::ReadReq(body);
    if (!req || req->openid.empty() || req->openid.size() > 256 || req->sign.empty())
        return Answer(BadRequest, "not a signed request");
    // With an empty signing text every request is refused, since a sign made from it would need no
    // shared knowledge.
    if (options_.signingText.empty() ||
        !SameText(CloudRecords::Sign(req->openid, req->timestamp, options_.signingText), req->sign))
        return Answer(BadSign, "wrong signature");
    int64_t t = now();
    if (req->timestamp < t - options_.windowMs || req->timestamp > t + options_.windowMs)
        return Answer(OutOfWindow, "timestamp outside the accepted window");
    // A timestamp may lie one window ahead and stays valid one window past itself, so a sign must
    // be remembered for two: 1200000 ms at the default 600000. The sign is used up even if a later
    // step fails; a retry needs a new one.
    if (!store_.FirstUse(req->sign, t, t - 2 * options_.windowMs))
        return Answer(Replayed, "request already used");
    if (cmd == "TCget") {
        auto record = store_.Get(req->openid);
        return Answer(Ok, record ? record->data : "");
    }
    auto parsed = nlohmann::json::parse(req->data, nullptr, false);
    // With exceptions off, broken JSON gives a discarded value, which is no object either. The
    // text is stored as received.
    if (!parsed.is_object()) return Answer(BadRecord, "data is not a JSON object");
    if (!store_.Put(req->openid, req->data, t)) return Answer(StoreFailed, "cannot store the record");
    return Answer(Ok, "ok");
}

}  // namespace tl::cloud
