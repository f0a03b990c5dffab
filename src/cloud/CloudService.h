#pragma once
// CloudService: the reference save service over HTTP.
//   GET  /config              the remote configuration document (RspConfigData)
//   GET  /health              200 when the database answers, 503 when it does not (for load balancers)
//   POST /api?cmd=TCget       read the record of the request's openid; msg carries it ("" when none)
//   POST /api?cmd=TCset       store data as the latest record of that openid
// ("/" answers the commands too.) Each command body is a ReqUserData; it is refused unless its sign is
// MD5(openid + timestamp + MD5(openid + signing text)), its timestamp lies within the window around the
// service's clock, and its sign was not used before (a captured request cannot be sent again, to this
// instance or to any other on the same database). The answer is a RspUserData; ret 0 is success, the
// other codes are in Ret. A refused request changes nothing in the store.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cloud/CloudStore.h"
#include "cloud/HttpFront.h"
#include "data/CloudRecords.h"

namespace tl::cloud {

class StoreQueue;

struct CloudServiceOptions {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: any free port
    std::string signingText;
    int64_t windowMs = 10 * 60 * 1000;
    size_t maxBodyBytes = 1024 * 1024;
    size_t maxHeaderBytes = 16 * 1024;
    int requestTimeoutMs = 10'000;  // headers and body of one request together
    int idleTimeoutMs = 5'000;      // a keep-alive connection with no request
    bool keepAlive = true;          // false: one request per connection
    std::string allowOrigin = "*";  // Access-Control-Allow-Origin: "*" or origins separated by commas
    std::string configDocument;     // empty: one group for every player, pointing at this service
    std::string publicUrl;  // the save address in the generated configuration; empty: http://host:port/api
    size_t maxBatch = 256;  // requests one transaction may carry
};

class CloudService {
public:
    enum Ret {
        Ok = 0,
        BadRequest = 1,
        BadSign = 2,
        OutOfWindow = 3,
        Replayed = 4,
        UnknownCommand = 5,
        StoreFailed = 6,
        BadRecord = 7
    };

    CloudService(CloudStore& store, CloudServiceOptions options);
    ~CloudService();

    // Binds the address; false with the reason (`inUse`: the port is taken). port() is known afterwards.
    bool Bind(std::string* error, bool* inUse = nullptr);
    int port() const { return port_; }
    void Run();  // serves until Stop
    // Stop reaches only a service whose Run has begun: a caller on another thread waits for IsRunning.
    void Stop();
    bool IsRunning() const;

    // One command without HTTP.
    RspUserData Handle(const std::string& cmd, const std::string& body);
    std::string ConfigDocument() const;
    // Forgets the signatures no request can be accepted with any more; how many (-1: the store failed).
    // Runs by itself every minute while the service serves.
    int64_t PurgeSeen();

    // The service's clock in milliseconds since 1970 UTC (tests move it).
    std::function<int64_t()> now;

private:
    struct Checked {
        std::optional<RspUserData> refusal;
        StoreOp op;
    };
    Checked Check(const std::string& cmd, const std::string& body);
    static RspUserData Finish(StoreOp::Kind kind, const StoreResult& result);
    void OnRequest(HttpRequest&& request, HttpFront::Reply reply);

    CloudStore& store_;
    CloudServiceOptions options_;
    std::unique_ptr<HttpFront> front_;
    std::unique_ptr<StoreQueue> queue_;
    int port_ = 0;
};

}  // namespace tl::cloud
