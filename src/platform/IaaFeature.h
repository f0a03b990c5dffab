#pragma once
// IaaFeature: the platform's ad-revenue prediction reports (how often each reward point is asked for
// and completed, the player's play pattern). A platform singleton (PlatformSingleton.h). On the desktop
// every report goes to DesktopAnalytics; the session key is kept in memory only, never logged or
// recorded.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace tl {

class IaaFeature : public Component {
    TL_COMPONENT_TYPE(IaaFeature)
public:
    static constexpr double kReportDelaySeconds = 30;

    struct AdCount {
        int ad_Count = 0;          // ads requested
        int ad_Count_Success = 0;  // ads completed
    };
    // The platform's answer to a user-label request; encryptedData opens with WXBizDataCrypt.
    struct UserLabel {
        std::string errMsg, encryptedData, iv, cloudID;
    };
    struct PredictData {
        int value = 0;
        float today_play_duration = 0;
        int weekly_login_cnt = 0;
        int continuous_login_days = 0;
    };

    static Ref<IaaFeature> Instance;

    PredictData predictData;

    void Awake() override;
    void OnDestroy() override;

    // Reports a reward point with its click and success counts.
    void IAAGetUserLabel(const std::string& gift_scene, const std::string& gift_name, int gift_value,
                         int gift_value_success);
    // Reports the point after 30 s of game time; each call waits on its own.
    void DelayReportAd(const std::string& point_name);
    void ReportAd(const std::string& point_name);
    void CountAd(const std::string& point_name);
    void CountAdSuccess(const std::string& point_name);
    void LoadAdCount();
    void SaveAdCount();
    void ReportPredictData();
    void SetSession_key(const std::string& session_key) { session_key_ = session_key; }
    const std::string& GetSession_key() const { return session_key_; }
    void OnSession_keyValid();
    void OnSession_keyInvalid();
    void OnGetUserLabelSuccess(const UserLabel& res);

    AdCount CountOf(const std::string& point_name) const;
    // DelayReportAd waits not yet ended.
    int pendingReports() const { return pending_; }

private:
    Routine DelayedReport(std::string point_name);
    std::map<std::string, AdCount> counts_;
    std::string session_key_;
    int pending_ = 0;
};

}  // namespace tl
