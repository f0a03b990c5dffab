/*
 * Runs the cloud start-up as a chain of callbacks: StartLogin fetches the server configuration,
 * SDKLogin obtains an open id, LoggedIn selects the server address, and LoadDataUnion loads the
 * shared record before handing over to AreaManager. A failed configuration fetch or login offers a
 * retry that repeats that same step.
 */
#include "core/CloudStart.h"

#include "core/AreaManager.h"
#include "core/StartLoading.h"
#include "data/GameData.h"
#include "data/ServerAsk.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "localization/ScreenText.h"
#include "platform/DesktopLogin.h"

namespace tl {

TL_REGISTER_COMPONENT(StartTiktok);
TL_REGISTER_COMPONENT(StartTTDurmak);
TL_REGISTER_COMPONENT(StartWechat);
TL_REGISTER_COMPONENT(StartWechatDurmak);

// With a StartLoading screen the bar is tweened over 0.2 s; otherwise this component's own bar
// jumps to the value.
void CloudStart::Progress(float to, const std::string& text) {
    if (startLoading) {
        startLoading->TweenProgress(to, 0.2f);
        startLoading->progress.SetText(text);
    } else {
        progress.SetValue(to);
        progress.SetText(text);
    }
}

void CloudStart::StartLogin(StartLoading* start) {
    if (ChecksVersion()) LogDebug("检查新版本：桌面版没有平台更新");
    startLoading = start;
    auto& server = ServerAsk::Single();
    server.SERVER_OPEN = true;
    if (!server.HasSigningText()) LogWarning("云存档签名文本未设置，存档服务会拒绝请求");
    // The replies may arrive after either object is gone, so the callbacks hold Refs and test self
    // before using it.
    Ref<CloudStart> self(this);
    Ref<StartLoading> keep(start);
    server.GetConfigUrl(
        [self] {
            if (self) self->SDKLogin();
        },
        [self, keep](const std::string& error) {
            LogError("获取服务器配置失败：" + error);
            ServerAsk::ShowRetry(ScreenText("cloudconnectfailed", "无法连接游戏服务器"), [self, keep] {
                if (self) self->StartLogin(keep.get());
            });
        });
}

void CloudStart::SDKLogin() {
    Progress(0.7f, ScreenText("loggingin", "开始登录..."));
    Ref<CloudStart> self(this);
    DesktopLogin::Login(
        [self](const std::string& openId) {
            if (self) self->LoggedIn(openId);
        },
        [self](const std::string& error) {
            LogError("登录失败：" + error);
            ServerAsk::ShowRetry(ScreenText("loginfailed", "登录失败"), [self] {
                if (self) self->SDKLogin();
            });
        });
}

void CloudStart::LoggedIn(const std::string& openId) {
    auto& server = ServerAsk::Single();
    server.SetOpenId(openId);
    server.SetServerAPI();
    if (server.ApiUrl.empty()) {
        LogWarning("没有适用的云存档地址，本次使用本地存档");
        // Clearing the flag makes AreaManager::GetGameData take its local branch, with open id
        // "local" and an empty area text.
        server.SERVER_OPEN = false;
    }
    LoadDataUnion();
}

void CloudStart::LoadDataUnion() {
    Progress(0.8f, ScreenText("loadinggamedata", "获取游戏数据.."));
    ServerAsk::Single().GetData(
        AreaManager::CurrentArea(),
        [](const std::string& text) {
            // The shared record goes in first, because GetGameData then loads the area's record
            // and starts the scene entry.
            GameData::Single().LoadDataUnion(text);
            AreaManager::Single().GetGameData("");
        },
        true);
}

}  // namespace tl
