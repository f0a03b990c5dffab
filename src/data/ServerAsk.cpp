/*
 * Exchanges save records with the cloud service over HTTP. Control runs in steps: GetConfigUrl
 * fetches the configuration, SetServerAPI picks the service address from it and the player id, and
 * GetData and UpdateData then post signed requests to that address. The id must therefore be set,
 * and the configuration read, before SetServerAPI. They all work on the one shared instance, and
 * answers arrive in callbacks that hold copies of what they need. A record request that fails goes
 * to ShowRetry, whose button starts the same operation anew.
 */
#include "data/ServerAsk.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "data/CloudSettings.h"
#include "data/HttpManager.h"
#include "data/SaveJson.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "frame/LangText.h"
#include "frame/TextFormat.h"
#include "frame/Tips.h"

namespace tl {

namespace {

// The list must not be empty; the callers check this before they pick.
const std::string& Pick(const std::vector<std::string>& list) {
    return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

// The code point of the last UTF-8 character (0 for an empty text).
uint32_t LastCharValue(const std::string& s) {
    if (s.empty()) return 0;
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) return lead;
    // The lead byte tells how many bytes follow, and the mask keeps only its payload bits. For "é"
    // (C3 A9) extra is 1, the mask 0x1F leaves 3, and (3 << 6) | 0x29 gives 233.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    uint32_t v = lead & (0x3F >> extra);
    for (size_t k = i + 1; k < s.size(); ++k) v = (v << 6) | (static_cast<unsigned char>(s[k]) & 0x3F);
    return v;
}

std::shared_ptr<HttpManager::HttpBase> JsonRequest(const std::string& url, HttpManager::HttpType type) {
    auto http = std::make_shared<HttpManager::HttpBase>();
    http->url = url;
    http->httpType = type;
    http->headers["Content-Type"] = "application/json";
    http->timeout = ServerAsk::Single().requestTimeout;
    return http;
}

}  // namespace

ServerAsk& ServerAsk::Single() {
    static ServerAsk ask;
    return ask;
}

// The constructor calls this too, so a new client starts from the same state. The static showRetry
// keeps its value.
void ServerAsk::Reset() {
    auto& settings = CloudSettings::Single();
    SERVER_OPEN = true;
    cfgUrls = settings.cfgUrls;
    signingText_ = settings.signingText;
    configData.reset();
    ApiUrl.clear();
    OAuthUrl.clear();
    RankUrl.clear();
    requestTimeout = 15;
    openId_.clear();
}

int64_t ServerAsk::GetNowTimeMilliseconds() { return Clock::UnixMillis(); }

std::string ServerAsk::RequestId(int area, bool isUnion) const {
    std::string id = std::string(gameId) + "+" + openId_;
    if (isUnion) return id + "+union";
    if (area > 0) return id + "+" + std::to_string(area);
    return id;
}

std::string ServerAsk::ReqJson(const std::string& dt, int area, bool isUnion) const {
    ReqUserData req;
    req.openid = RequestId(area, isUnion);
    req.timestamp = GetNowTimeMilliseconds();
    req.data = dt;
    // Signs the very id and time stamp that the request carries, so both must be filled in before
    // this.
    req.sign = CloudRecords::Sign(req.openid, req.timestamp, signingText_);
    return CloudRecords::Write(req);
}

void ServerAsk::ShowRetry(const std::string& message, std::function<void()> retry) {
    if (showRetry) return showRetry(message, std::move(retry));
    if (!Tips::single) {
        LogError("无法显示重试对话框：" + message);
        return;
    }
    // Tips has one dialog. A failure while a retry dialog is open joins it, so one "重试" repeats both:
    // otherwise the first failure's retry would be lost (and its upload stuck for the whole run).
    Tips* tips = Tips::single.get();
    static std::vector<std::function<void()>> waiting;
    bool open = tips->dialogObj && tips->dialogObj->activeSelf() && !waiting.empty();
    // Entries left from a dialog that is no longer showing are dropped, so their operations are
    // not repeated with this one.
    if (!open) waiting.clear();
    waiting.push_back(std::move(retry));
    tips->ShowDialog(
        message,
        [] {
            // The list is emptied before the calls, because a retry that fails at once comes back
            // into ShowRetry and adds to it. Looping over the list itself would then run on a
            // changing vector.
            auto all = std::move(waiting);
            waiting.clear();
            for (auto& r : all)
                if (r) r();
        },
        [] {}, LangText::Get("reminder", "提示"), LangText::Get("retry", "重试"), "", false);
}

void ServerAsk::GetConfigUrl(std::function<void()> success, std::function<void(const std::string&)> fail) {
    if (!SERVER_OPEN || cfgUrls.empty()) {
        LogInfo("<color=#00FFFF>服务器未开启</color>");
        if (success) success();
        return;
    }
    // With no address set, UpdateData refuses to send until SetServerAPI has picked one from the
    // configuration.
    ApiUrl.clear();
    auto http = JsonRequest(Pick(cfgUrls), HttpManager::GET);
    LogDebug("配置地址：" + http->url);
    http->onComplete = [success, fail](const std::string& text) {
        auto& self = Single();
        // An answer that does not parse keeps the configuration read before, if any.
        if (auto read = CloudRecords::ReadConfig(text)) self.configData = std::move(read);
        // Fails only when neither this answer nor an earlier one gave a configuration.
        if (!self.configData) {
            if (fail) fail("服务器配置解析错误(1)");
            return;
        }
        if (!self.configData->OAuth.empty()) self.OAuthUrl = Pick(self.configData->OAuth);
        if (!self.configData->ranking.empty()) self.RankUrl = Pick(self.configData->ranking);
        if (success) success();
    };
    http->onError = [fail](const std::string& error) {
        LogError(error);
        if (fail) fail(error);
    };
    HttpManager::Request(http);
}

// Maps the player to a server group by the last character of the id, so an id keeps its group as
// long as the configuration stays the same. An id ending in "7" has the value 55; with modnum 10
// the number is 5, and the first group whose allow_nums holds 5 is taken. A modnum of 0 uses 55
// itself. With no matching group, ApiUrl stays as it was.
void ServerAsk::SetServerAPI() {
    if (!configData) return;
    uint32_t value = LastCharValue(openId_);
    uint32_t number = configData->modnum ? value % configData->modnum : value;
    for (const auto& group : configData->groupsInfo) {
        if (std::find(group.allow_nums.begin(), group.allow_nums.end(), number) == group.allow_nums.end())
            continue;
        if (!group.groud_url.empty()) ApiUrl = Pick(group.groud_url);
        break;
    }
    LogDebug("设置服务器API地址：" + ApiUrl);
}

void ServerAsk::GetData(int area, std::function<void(const std::string&)> success, bool isUnion) {
    if (!SERVER_OPEN) {
        LogInfo("<color=#00FFFF>云存储没有打开</color>");
        if (success) success("");
        return;
    }
    // Goes through the public call again, so a repeat is signed with a new time stamp and uses the
    // address set at that moment.
    auto retry = [area, success, isUnion] { Single().GetData(area, success, isUnion); };
    // The dialog says what the player can do; the detail of the failure goes to the log.
    const std::string failed = LangText::Get("cloudreadfailed", "获取云端存档失败，请重试!");
    auto http = JsonRequest(ApiUrl + "?cmd=TCget", HttpManager::POST);
    http->data = ReqJson("", area, isUnion);
    http->onComplete = [success, retry, failed](const std::string& text) {
        auto rsp = CloudRecords::ReadRsp(text);
        // An answer or a stored record that does not parse is an error, never an empty record:
        // an empty record would start the player over.
        if (!rsp) {
            LogError("云端应答不是有效的JSON：" + text.substr(0, 200));
            return ShowRetry(failed, retry);
        }
        if (rsp->ret != 0) {
            LogError("获取云端存档被拒绝：" + std::to_string(rsp->ret) + " " + rsp->msg.substr(0, 200));
            return ShowRetry(
                FillText(LangText::Get("cloudreadrefused", "获取云端存档失败，请重试!\n错误代码: {0}"),
                         {std::to_string(rsp->ret)}),
                retry);
        }
        if (!rsp->msg.empty() && !SaveJson::IsJsonObject(rsp->msg)) {
            LogError("云端存档不是有效的JSON：" + rsp->msg.substr(0, 200));
            return ShowRetry(LangText::Get("clouddamaged", "云端存档损坏"), retry);
        }
        if (success) success(rsp->msg);
    };
    http->onError = [retry, failed](const std::string& error) {
        LogError("获取云端存档失败：" + error);
        ShowRetry(failed, retry);
    };
    HttpManager::Request(http);
}

void ServerAsk::UpdateData(const std::string& json, int area, std::function<void()> success, bool isUnion) {
    if (!SERVER_OPEN) {
        LogInfo("云存储没有打开");
        if (success) success();
        return;
    }
    // Without a record or an address nothing is sent, and neither success nor a retry follows.
    if (json.empty()) {
        LogError("UpdateData json 为空");
        return;
    }
    if (ApiUrl.empty()) {
        LogError("UpdateData apiurl 未配置");
        return;
    }
    // Holds its own copy of the json, so a repeat sends the record as it was at this call.
    auto retry = [json, area, success, isUnion] { Single().UpdateData(json, area, success, isUnion); };
    auto http = JsonRequest(ApiUrl + "?cmd=TCset", HttpManager::POST);
    http->data = ReqJson(json, area, isUnion);
    char size[64];
    // Counts the whole signed body, not the record alone: 1536 bytes show as 1.50 KB.
    std::snprintf(size, sizeof size, "UpdateData [POST] [size:%.2f KB]", http->data.size() / 1024.0);
    LogInfo(size);
    http->onComplete = [success, retry](const std::string& text) {
        // A refusal (wrong signature, stale time stamp) is not a stored record: say so and offer the retry.
        auto rsp = CloudRecords::ReadRsp(text);
        if (!rsp || rsp->ret != 0) {
            LogError("失败" + text.substr(0, 200));
            ShowRetry(LangText::Get("cloudsavefailed", "网络异常，请重试！"), retry);
            return;
        }
        LogInfo("完成" + text);
        if (success) success();
    };
    http->onError = [retry](const std::string& error) {
        LogError("失败" + error);
        ShowRetry(LangText::Get("cloudsavefailed", "网络异常，请重试！"), retry);
    };
    HttpManager::Request(http);
}

}  // namespace tl
