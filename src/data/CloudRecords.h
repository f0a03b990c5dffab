#pragma once
// The wire records of the cloud save, in the save-record JSON form (one line, keys in field order).
// Readers give nothing for a text that is not a JSON object or holds a field of the wrong type;
// missing keys keep their defaults.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

// Body of every save request.
struct ReqUserData {
    std::string openid;
    int64_t timestamp = 0;
    std::string sign;
    std::string data;
};

// Answer of the save service: ret 0 is success; msg carries the stored record's JSON for a read.
struct RspUserData {
    int ret = 0;
    std::string msg;
};

struct RspConfigItem {
    int GroupID = 0;
    std::vector<uint32_t> allow_nums;
    std::vector<std::string> groud_url;
};

// The remote configuration: which service addresses serve which players.
struct RspConfigData {
    uint32_t modnum = 0;
    std::vector<RspConfigItem> groupsInfo;
    std::vector<std::string> OAuth;
    std::vector<std::string> ranking;
};

class CloudRecords {
public:
    static std::string Write(const ReqUserData& r);
    static std::string Write(const RspUserData& r);
    static std::string Write(const RspConfigData& r);
    static std::optional<ReqUserData> ReadReq(std::string_view text);
    static std::optional<RspUserData> ReadRsp(std::string_view text);
    static std::optional<RspConfigData> ReadConfig(std::string_view text);

    // The two-step signature: MD5(openid + timestamp + MD5(openid + signing text)), lower-case hex.
    static std::string Sign(const std::string& openid, int64_t timestamp, const std::string& signingText);
    // Lower-case hexadecimal MD5 of the text's bytes; empty for an empty text.
    static std::string MD5(std::string_view text);
};

}  // namespace tl
