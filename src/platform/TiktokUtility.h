#pragma once
// TiktokUtility: the front of TikTok's platform calls (desktop shortcut, rank lists, feed subscription,
// launch options, version check). On the desktop each call goes to DesktopPlatform, which notes it and
// gives its configured answer.
#include <functional>
#include <string>

namespace tl {

class TiktokUtility {
public:
    static void TTAddShortcut(std::function<void()> callback = nullptr);
    // No shortcut can be added in this build.
    static bool CanAddShortcut();
    static void CheckAddShortcut(const std::function<void(bool)>& callback);
    // "海域" followed by the current sea area's index.
    static std::string RankListName();
    static void SetRankListMoney(long long count);
    static void GetRankListMoney();
    static void SetRankListScale(long long count);
    static void GetRankListScale();
    static void RequestFeed(const std::function<void()>& success,
                            const std::function<void()>& failed = nullptr);
    static void CheckFeedSubscribeStatus(const std::function<void(bool)>& success,
                                         const std::function<void()>& failed = nullptr);
    static void OnFeedStatusChange();
    static void OffFeedStatusChange();
    static void Read_LaunchOption();
    static void ReportScene();
    static void CheckNewVersion();
};

}  // namespace tl
