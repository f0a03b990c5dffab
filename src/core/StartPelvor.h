#pragma once
// StartPelvor: a channel whose platform logs the player in by itself and reports back through
// LoginSuccess / LoginFailed; at start it only switches the cloud save on under a provisional id.
#include <string>

#include "core/IStart.h"

namespace tl {

class StartPelvor : public IStart {
    TL_COMPONENT_TYPE(StartPelvor)
public:
    static constexpr const char* kProvisionalId = "wechatLocal_pelvor";
    void StartLogin(StartLoading* start) override;
    void LoginSuccess(const std::string& openId);
    void LoginFailed(const std::string& err);
};

}  // namespace tl
