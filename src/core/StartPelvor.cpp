#include "core/StartPelvor.h"

#include "data/ServerAsk.h"
#include "engine/core/Registry.h"
#include "frame/Tips.h"

namespace tl {

TL_REGISTER_COMPONENT(StartPelvor);

void StartPelvor::StartLogin(StartLoading*) {
    auto& server = ServerAsk::Single();
    server.SERVER_OPEN = true;
    server.SetOpenId(kProvisionalId);
}

void StartPelvor::LoginSuccess(const std::string& openId) { ServerAsk::Single().SetOpenId(openId); }

void StartPelvor::LoginFailed(const std::string& err) {
    if (Tips::single)
        Tips::single->ShowDialog(
            err, [] {}, [] {}, "提示", "重试");
}

}  // namespace tl
