#pragma once
// ServerAsk: the client of the cloud save service. It holds the player id that names the save files,
// fetches the remote configuration that tells it which service address serves this player, and reads
// and writes save records there with signed requests. With the cloud off (SERVER_OPEN false, as the
// local login variants set it) every operation answers at once as if the cloud had nothing.
//
// Failures the player must act on show the retry dialog ("重试"), which repeats the operation.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/CloudRecords.h"

namespace tl {

class ServerAsk {
public:
    static ServerAsk& Single();

    static constexpr const char* gameId = "tidelorn";
    bool SERVER_OPEN = true;
    std::vector<std::string> cfgUrls;  // addresses of the remote configuration (a setting)
    std::optional<RspConfigData> configData;
    std::string ApiUrl, OAuthUrl, RankUrl;
    int requestTimeout = 15;  // seconds, for every request

    void SetOpenId(const std::string& id) { openId_ = id; }
    const std::string& OpenId() const { return openId_; }
    // The text shared with the service that keys the signature (a setting; never logged).
    void SetSigningText(const std::string& text) { signingText_ = text; }
    bool HasSigningText() const { return !signingText_.empty(); }

    void GetConfigUrl(std::function<void()> success, std::function<void(const std::string&)> fail);
    void SetServerAPI();
    // `success` receives the record's JSON (empty when the service has none or the cloud is off).
    void GetData(int area, std::function<void(const std::string&)> success, bool isUnion);
    void UpdateData(const std::string& json, int area, std::function<void()> success, bool isUnion);

    // The request id of a record: "tidelorn+ID", "tidelorn+ID+union", "tidelorn+ID+AREA" above area 0.
    std::string RequestId(int area, bool isUnion) const;
    std::string ReqJson(const std::string& dt, int area, bool isUnion) const;
    static std::string MD5(const std::string& text) { return CloudRecords::MD5(text); }
    static int64_t GetNowTimeMilliseconds();

    // Shows the retry dialog through Tips; tests replace it to press the button themselves.
    static inline std::function<void(const std::string& message, std::function<void()> retry)> showRetry;
    static void ShowRetry(const std::string& message, std::function<void()> retry);

    // Back to a fresh client with the deployment settings (the host at start, tests).
    void Reset();

private:
    ServerAsk() { Reset(); }
    std::string openId_;
    std::string signingText_;
};

}  // namespace tl
