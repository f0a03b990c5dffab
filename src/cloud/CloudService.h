#pragma once
// CloudService: the reference save service over HTTP.
//   GET  /config              the remote configuration document (RspConfigData)
//   POST /api?cmd=TCget       read the record of the request's openid; msg carries it ("" when none)
//   POST /api?cmd=TCset       store data as the latest record of that openid
// ("/" answers the commands too.) Each command body is a ReqUserData; it is refused unless its sign is
// MD5(openid + timestamp + MD5(openid + signing text)), its timestamp lies within the window around the
// service's clock, and its sign was not used before (a captured request cannot be sent again). The
// answer is a RspUserData; ret 0 is success, the other codes are in Ret.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "cloud/CloudStore.h"
#include "data/CloudRecords.h"

namespace httplib {
class Server;
}

namespace tl::cloud {

struct CloudServiceOptions {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: any free port
    std::string signingText;
    int64_t windowMs = 10 * 60 * 1000;
    size_t maxBodyBytes = 1024 * 1024;
    bool keepAlive = true;       // false: one request per connection (Stop then never waits for an idle one)
    std::string configDocument;  // empty: one group for every player, pointing at this service
    std::string publicUrl;  // the save address in the generated configuration; empty: http://host:port/api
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

    // Binds the address; false with the reason. port() is known afterwards.
    bool Bind(std::string* error);
    int port() const { return port_; }
    void Run();  // serves until Stop
    // Stop reaches only a service whose Run has begun: a caller on another thread waits for IsRunning.
    void Stop();
    bool IsRunning() const;

    // One command without HTTP.
    RspUserData Handle(const std::string& cmd, const std::string& body);
    std::string ConfigDocument() const;

    // The service's clock in milliseconds since 1970 UTC (tests move it).
    std::function<int64_t()> now;

private:
    CloudStore& store_;
    CloudServiceOptions options_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
};

}  // namespace tl::cloud
