/*
 * Runs a two-stage cloud login: the platform supplies a player id, then the server supplies its
 * configuration, and only then does the inherited LoggedIn load the saves. Both stages answer
 * through callbacks, which test their reference to this component before using it. A failed login
 * ends in a dialog, a failed configuration request in a retry.
 */
#include "core/StartPelvor.h"

#include "core/StartLoading.h"
#include "data/ServerAsk.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "frame/Tips.h"
#include "localization/ScreenText.h"
#include "platform/DesktopLogin.h"

namespace tl {

TL_REGISTER_COMPONENT(StartPelvor);

void StartPelvor::StartLogin(StartLoading* start) {
    startLoading = start;
    auto& server = ServerAsk::Single();
    server.SERVER_OPEN = true;
    server.SetOpenId(kProvisionalId);
    Ref<StartPelvor> self(this);
    DesktopLogin::Login(
        [self](const std::string& openId) {
            if (self) self->LoginSuccess(openId);
        },
        [self](const std::string& err) {
            if (self) self->LoginFailed(err);
        });
}

void StartPelvor::LoginSuccess(const std::string& openId) {
    ServerAsk::Single().SetOpenId(openId);
    Ref<StartPelvor> self(this);
    // The id is already stored, so a retry repeats only this request with the captured id and does
    // not log in again.
    ServerAsk::Single().GetConfigUrl(
        [self, openId] {
            if (self) self->LoggedIn(openId);
        },
        [self, openId](const std::string& error) {
            LogError("获取服务器配置失败：" + error);
            ServerAsk::ShowRetry(ScreenText("cloudconnectfailed", "无法连接游戏服务器"), [self, openId] {
                if (self) self->LoginSuccess(openId);
            });
        });
}

void StartPelvor::LoginFailed(const std::string& err) {
    LogError("登录失败：" + err);
    if (Tips::single)
        Tips::single->ShowDialog(
            ScreenText("loginfailed", "登录失败"), [] {}, [] {}, ScreenText("reminder", "提示"),
            ScreenText("retry", "重试"), "", false);
}

}  // namespace tl
