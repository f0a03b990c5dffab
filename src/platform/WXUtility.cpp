/*
 * Writes each WeChat call as a text line on the single DesktopPlatform; only the share call
 * carries arguments, its title and picture id.
 */
#include "platform/WXUtility.h"

#include "platform/DesktopPlatform.h"

namespace tl {

namespace {
DesktopPlatform& P() { return DesktopPlatform::Single(); }
}  // namespace

void WXUtility::OnShareAppMessage(const std::string& title, const std::string& imageUrlId) {
    P().Note("OnShareAppMessage(" + title + "," + imageUrlId + ")");
}
void WXUtility::UpdateWeChatApp() { P().Note("UpdateWeChatApp"); }
void WXUtility::UpdateManager() { P().Note("UpdateManager"); }

}  // namespace tl
