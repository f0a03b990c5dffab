#pragma once
// CloudStart: the login of the channels with a cloud save. It switches the cloud on, fetches the remote
// configuration (a failure shows the retry dialog, which starts over), logs in (SDKLogin; on the desktop
// the login stand-in gives the player id), chooses the save service for that id and then loads: the
// shared record from the cloud, then the area's record (AreaManager::GetGameData), and enters the area.
// A deployment without a service address plays locally under the login's id.
#include <string>

#include "core/IStart.h"
#include "engine/core/Ref.h"

namespace tl {

class CloudStart : public IStart {
public:
    Ref<StartLoading> startLoading;

    void StartLogin(StartLoading* start) override;
    void SDKLogin();
    // The loading step after the platform login.
    void LoadDataUnion();

protected:
    // The TikTok channels first ask the platform for a newer app version; the desktop has none.
    virtual bool ChecksVersion() const { return false; }
    // The login answered with the player id: choose the service, then load.
    void LoggedIn(const std::string& openId);
    void Progress(float to, const std::string& text);
};

class StartTiktok : public CloudStart {
    TL_COMPONENT_TYPE(StartTiktok)
protected:
    bool ChecksVersion() const override { return true; }
};

class StartTTDurmak : public CloudStart {
    TL_COMPONENT_TYPE(StartTTDurmak)
protected:
    bool ChecksVersion() const override { return true; }
};

class StartWechat : public CloudStart {
    TL_COMPONENT_TYPE(StartWechat)
};

class StartWechatDurmak : public CloudStart {
    TL_COMPONENT_TYPE(StartWechatDurmak)
};

}  // namespace tl
