/*
 * Keeps ad counts per point for the run and writes prediction reports through DesktopAnalytics.
 * CountAd and CountAdSuccess feed the counts that ReportAd and SaveAdCount read, while
 * IAAGetUserLabel reports the numbers its caller passes. DelayReportAd starts a routine that waits
 * and then calls ReportAd.
 */
#include "platform/IaaFeature.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "platform/DesktopAnalytics.h"
#include "platform/PlatformSingleton.h"

namespace tl {

namespace {
constexpr const char* kService = "IAA";
}

TL_REGISTER_COMPONENT(IaaFeature);

Ref<IaaFeature> IaaFeature::Instance;

void IaaFeature::Awake() { ClaimPlatformInstance(Instance, this); }
void IaaFeature::OnDestroy() { ReleasePlatformInstance(Instance, this); }

void IaaFeature::IAAGetUserLabel(const std::string& gift_scene, const std::string& gift_name, int gift_value,
                                 int gift_value_success) {
    LogInfo(fmt::format("上报IAA预测 场景{0} 点位{1} 点击次数{2} 成功次数{3}", gift_scene, gift_name,
                        gift_value, gift_value_success));
    DesktopAnalytics::Record(kService, "IAAGetUserLabel",
                             {{"gift_scene", gift_scene},
                              {"gift_name", gift_name},
                              {"gift_value", gift_value},
                              {"gift_value_success", gift_value_success}});
}

// The counts are read after the wait: if ad_Count is 1 at the call and another CountAd comes 10 s
// later, the report says 2.
void IaaFeature::DelayReportAd(const std::string& point_name) {
    LogInfo("30s 后上报 " + point_name);
    StartRoutine(DelayedReport(point_name));
}

// The name is taken by value because a coroutine copies such parameters into its own frame; a
// reference could point to a string that is gone after the wait.
Routine IaaFeature::DelayedReport(std::string point_name) {
    ++pending_;
    co_await Wait(kReportDelaySeconds);
    // Lowered before the report, so pendingReports covers only routines still waiting.
    --pending_;
    ReportAd(point_name);
}

void IaaFeature::ReportAd(const std::string& point_name) {
    AdCount c = CountOf(point_name);
    DesktopAnalytics::Record(
        kService, "ReportAd",
        {{"point", point_name}, {"ad_Count", c.ad_Count}, {"ad_Count_Success", c.ad_Count_Success}});
}

// The map's operator[] creates a point with both counts at 0 before raising one, so no set-up is
// needed.
void IaaFeature::CountAd(const std::string& point_name) { ++counts_[point_name].ad_Count; }
void IaaFeature::CountAdSuccess(const std::string& point_name) { ++counts_[point_name].ad_Count_Success; }

// Uses find, so asking about an unknown point gives zeros without adding it to the next
// SaveAdCount.
IaaFeature::AdCount IaaFeature::CountOf(const std::string& point_name) const {
    auto it = counts_.find(point_name);
    return it == counts_.end() ? AdCount{} : it->second;
}

// The platform keeps the counts in its own storage; the desktop keeps them for the run only.
void IaaFeature::LoadAdCount() { DesktopAnalytics::Record(kService, "LoadAdCount"); }

void IaaFeature::SaveAdCount() {
    // Starts as an object because a null json would make Record drop the data field when nothing
    // was counted.
    nlohmann::json all = nlohmann::json::object();
    for (const auto& [point, c] : counts_)
        all[point] = {{"ad_Count", c.ad_Count}, {"ad_Count_Success", c.ad_Count_Success}};
    DesktopAnalytics::Record(kService, "SaveAdCount", all);
}

void IaaFeature::ReportPredictData() {
    DesktopAnalytics::Record(kService, "ReportPredictData",
                             {{"value", predictData.value},
                              {"today_play_duration", predictData.today_play_duration},
                              {"weekly_login_cnt", predictData.weekly_login_cnt},
                              {"continuous_login_days", predictData.continuous_login_days}});
}

void IaaFeature::OnSession_keyValid() { DesktopAnalytics::Record(kService, "OnSession_keyValid"); }

void IaaFeature::OnSession_keyInvalid() {
    // A stale key opens nothing; the platform login hands out a fresh one.
    session_key_.clear();
    DesktopAnalytics::Record(kService, "OnSession_keyInvalid");
}

void IaaFeature::OnGetUserLabelSuccess(const UserLabel& res) {
    // The encrypted label is personal data: only whether one came is recorded.
    DesktopAnalytics::Record(
        kService, "OnGetUserLabelSuccess",
        {{"errMsg", res.errMsg}, {"cloudID", res.cloudID}, {"hasData", !res.encryptedData.empty()}});
}

}  // namespace tl
