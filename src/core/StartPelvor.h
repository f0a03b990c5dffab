#pragma once
// StartPelvor: a channel whose platform logs the player in by itself and reports back through
// LoginSuccess / LoginFailed; at start it switches the cloud save on under a provisional id and asks
// for the login (on the desktop the login stand-in answers). After the login it fetches the remote
// configuration and loads like the other cloud channels.
#include <string>

#include "core/CloudStart.h"

namespace tl {

class StartPelvor : public CloudStart {
    TL_COMPONENT_TYPE(StartPelvor)
public:
    static constexpr const char* kProvisionalId = "wechatLocal_pelvor";
    void StartLogin(StartLoading* start) override;
    void LoginSuccess(const std::string& openId);
    void LoginFailed(const std::string& err);
};

}  // namespace tl
