/*
 * Turns the cloud save's records into JSON text and back, and computes the request signature.
 * Writers use ordered_json so that keys keep the order of assignment. Readers pass the text
 * through Object and then each key through Field, and the first mismatch rejects the whole record,
 * so a caller never receives a half-read one.
 */
#include "data/CloudRecords.h"

#include <nlohmann/json.hpp>

#include "engine/crypto/Hash.h"

namespace tl {

namespace {

using ojson = nlohmann::ordered_json;
using json = nlohmann::json;

// Reads `key` into `out` when present; false when it is there with another type.
template <class T>
bool Field(const json& j, const char* key, T& out) {
    auto it = j.find(key);
    // A missing key counts as success and leaves out at its default; a key holding null is present
    // and fails the type check.
    if (it == j.end()) return true;
    try {
        if constexpr (std::is_same_v<T, std::string>) {
            if (!it->is_string()) return false;
        } else if constexpr (std::is_integral_v<T>) {
            // Refuses true, "1" and 1.0 for an integer field, as none of them is stored as a JSON
            // integer.
            if (!it->is_number_integer()) return false;
            if constexpr (std::is_unsigned_v<T>) {
                // Range is checked before narrowing: for a uint32_t, 4294967296 and -1 are refused
                // instead of wrapping.
                if (it->is_number_unsigned() ? it->get<uint64_t>() > UINT32_MAX : it->get<int64_t>() < 0)
                    return false;
            } else if constexpr (sizeof(T) == 4) {
                auto v = it->get<int64_t>();
                if (v < INT32_MIN || v > INT32_MAX) return false;
            }
        } else {
            if (!it->is_array()) return false;
            for (auto& e : *it) {
                typename T::value_type v{};
                // Each element is wrapped in a small object so that the scalar checks above apply
                // to it too. For [1, "2"] read as integers, 1 is appended and "2" then fails, so
                // out may be partly filled and must be discarded.
                json holder = {{"v", e}};
                if (!Field(holder, "v", v)) return false;
                out.push_back(v);
            }
            return true;
        }
        out = it->get<T>();
        return true;
    } catch (const json::exception&) {
        return false;
    }
}

std::optional<json> Object(std::string_view text) {
    // With exceptions off, a syntax error yields a discarded value, which is not an object either,
    // so one test covers both cases.
    auto j = json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    return j;
}

}  // namespace

std::string CloudRecords::Write(const ReqUserData& r) {
    ojson j;
    j["openid"] = r.openid;
    j["timestamp"] = r.timestamp;
    j["sign"] = r.sign;
    // data is stored as a string, so JSON inside it is escaped, not nested. Strings must be valid
    // UTF-8, or dump throws.
    j["data"] = r.data;
    return j.dump();
}

std::string CloudRecords::Write(const RspUserData& r) {
    ojson j;
    j["ret"] = r.ret;
    j["msg"] = r.msg;
    return j.dump();
}

std::string CloudRecords::Write(const RspConfigData& r) {
    ojson j;
    j["modnum"] = r.modnum;
    // Set explicitly so that no groups are written as []; an unset value would become null, which
    // ReadConfig refuses.
    j["groupsInfo"] = ojson::array();
    for (const auto& g : r.groupsInfo) {
        ojson item;
        item["GroupID"] = g.GroupID;
        item["allow_nums"] = g.allow_nums;
        item["groud_url"] = g.groud_url;
        j["groupsInfo"].push_back(item);
    }
    j["OAuth"] = r.OAuth;
    j["ranking"] = r.ranking;
    return j.dump();
}

std::optional<ReqUserData> CloudRecords::ReadReq(std::string_view text) {
    auto j = Object(text);
    if (!j) return std::nullopt;
    ReqUserData r;
    if (!Field(*j, "openid", r.openid) || !Field(*j, "timestamp", r.timestamp) ||
        !Field(*j, "sign", r.sign) || !Field(*j, "data", r.data))
        return std::nullopt;
    return r;
}

std::optional<RspUserData> CloudRecords::ReadRsp(std::string_view text) {
    auto j = Object(text);
    if (!j) return std::nullopt;
    RspUserData r;
    if (!Field(*j, "ret", r.ret) || !Field(*j, "msg", r.msg)) return std::nullopt;
    return r;
}

std::optional<RspConfigData> CloudRecords::ReadConfig(std::string_view text) {
    auto j = Object(text);
    if (!j) return std::nullopt;
    RspConfigData r;
    if (!Field(*j, "modnum", r.modnum) || !Field(*j, "OAuth", r.OAuth) || !Field(*j, "ranking", r.ranking))
        return std::nullopt;
    if (auto it = j->find("groupsInfo"); it != j->end()) {
        if (!it->is_array()) return std::nullopt;
        for (auto& g : *it) {
            // One malformed group rejects the entire configuration, not just that group.
            if (!g.is_object()) return std::nullopt;
            RspConfigItem item;
            if (!Field(g, "GroupID", item.GroupID) || !Field(g, "allow_nums", item.allow_nums) ||
                !Field(g, "groud_url", item.groud_url))
                return std::nullopt;
            r.groupsInfo.push_back(std::move(item));
        }
    }
    return r;
}

std::string CloudRecords::MD5(std::string_view text) {
    return text.empty() ? std::string() : Hash::Md5Hex(text);
}

std::string CloudRecords::Sign(const std::string& openid, int64_t timestamp, const std::string& signingText) {
    // For openid "a", timestamp 5 and signing text "k", inner is MD5("ak") and the result is MD5
    // of "a5" followed by inner.
    std::string inner = MD5(openid + signingText);
    return MD5(openid + std::to_string(timestamp) + inner);
}

}  // namespace tl
