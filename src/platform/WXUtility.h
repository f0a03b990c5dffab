#pragma once
// WXUtility: the front of WeChat's platform calls (sharing, updates). On the desktop each call goes to
// DesktopPlatform, which notes it.
#include <string>

namespace tl {

class WXUtility {
public:
    // The share card shown when the player shares the game.
    static void OnShareAppMessage(const std::string& title, const std::string& imageUrlId);
    static void UpdateWeChatApp();
    static void UpdateManager();
};

}  // namespace tl
