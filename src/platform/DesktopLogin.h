#pragma once
// DesktopLogin: the desktop's stand-in for a platform login. It answers at once with a stable player
// id: the deployment's playerId setting when there is one, else an id made at random on first use and
// kept in the preferences under "DesktopPlayerId".
#include <functional>
#include <string>

namespace tl {

class DesktopLogin {
public:
    static constexpr const char* kPlayerIdKey = "DesktopPlayerId";
    static void Login(const std::function<void(const std::string& openId)>& success,
                      const std::function<void(const std::string& error)>& failed);
    static std::string PlayerId();
};

}  // namespace tl
