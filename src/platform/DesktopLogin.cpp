#include "platform/DesktopLogin.h"

#include <random>

#include "data/CloudSettings.h"
#include "data/DataCenter.h"
#include "engine/core/Log.h"

namespace tl {

std::string DesktopLogin::PlayerId() {
    if (const auto& fixed = CloudSettings::Single().playerId; !fixed.empty()) return fixed;
    auto& prefs = DataCenter::Instance();
    std::string id = prefs.GetString(kPlayerIdKey);
    if (!id.empty()) return id;
    // Not the seeded game generator: two players must not share an id because they share a seed.
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    id = "pc-";
    for (int i = 0; i < 16; ++i) id += "0123456789abcdef"[digit(device)];
    prefs.SetString(kPlayerIdKey, id);
    prefs.PrefsSave();
    return id;
}

void DesktopLogin::Login(const std::function<void(const std::string&)>& success,
                         const std::function<void(const std::string&)>& failed) {
    std::string id = PlayerId();
    LogInfo("桌面登录：" + id);
    if (success) success(id);
}

}  // namespace tl
