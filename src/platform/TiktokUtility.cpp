/*
 * Answers TikTok requests from flags kept in the DesktopPlatform singleton, so the state is shared
 * by all callers. Apart from CanAddShortcut and RankListName, each call leaves a note there first,
 * and callbacks run before the call returns. What TTAddShortcut and RequestFeed store is what
 * CheckAddShortcut and CheckFeedSubscribeStatus report, while the rank list calls only write
 * notes.
 */
#include "platform/TiktokUtility.h"

#include "data/GameData.h"
#include "platform/DesktopPlatform.h"

namespace tl {

namespace {
DesktopPlatform& P() { return DesktopPlatform::Single(); }
}  // namespace

void TiktokUtility::TTAddShortcut(std::function<void()> callback) {
    P().Note("TTAddShortcut");
    // Set before the callback runs, so a CheckAddShortcut made inside it already gets true.
    P().shortcutAdded = true;
    if (callback) callback();
}
bool TiktokUtility::CanAddShortcut() { return false; }
void TiktokUtility::CheckAddShortcut(const std::function<void(bool)>& callback) {
    P().Note("CheckAddShortcut");
    if (callback) callback(P().shortcutAdded);
}
std::string TiktokUtility::RankListName() { return "海域" + std::to_string(GameData::Area()); }
// In area 2 a count of 1500 is noted as "SetRankList(海域2,money,1500)".
void TiktokUtility::SetRankListMoney(long long count) {
    P().Note("SetRankList(" + RankListName() + ",money," + std::to_string(count) + ")");
}
void TiktokUtility::GetRankListMoney() { P().Note("GetRankList(" + RankListName() + ",money)"); }
void TiktokUtility::SetRankListScale(long long count) {
    P().Note("SetRankList(" + RankListName() + ",scale," + std::to_string(count) + ")");
}
void TiktokUtility::GetRankListScale() { P().Note("GetRankList(" + RankListName() + ",scale)"); }
// A refusal leaves feedSubscribed as it was, so an earlier subscription still stands.
void TiktokUtility::RequestFeed(const std::function<void()>& success, const std::function<void()>& failed) {
    P().Note("RequestFeed");
    if (P().feedAccepts) {
        P().feedSubscribed = true;
        if (success) success();
    } else if (failed) {
        failed();
    }
}
// The second callback is never called: having no subscription is reported as success(false), not
// as a failure.
void TiktokUtility::CheckFeedSubscribeStatus(const std::function<void(bool)>& success,
                                             const std::function<void()>&) {
    P().Note("CheckFeedSubscribeStatus");
    if (success) success(P().feedSubscribed);
}
void TiktokUtility::OnFeedStatusChange() { P().Note("OnFeedStatusChange"); }
void TiktokUtility::OffFeedStatusChange() { P().Note("OffFeedStatusChange"); }
void TiktokUtility::Read_LaunchOption() { P().Note("Read_LaunchOption"); }
void TiktokUtility::ReportScene() { P().Note("ReportScene"); }
void TiktokUtility::CheckNewVersion() { P().Note("CheckNewVersion"); }

}  // namespace tl
