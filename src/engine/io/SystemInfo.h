#pragma once
// What the desktop can tell about the machine. Queries it cannot answer give the documented
// "cannot tell" value instead of a guess.
#include <string>

namespace tl {

class SystemInfo {
public:
    // The user's language setting as written in the environment, e.g. "zh_CN.UTF-8":
    // LC_ALL, then LC_MESSAGES, then LANG; empty when none is set.
    static std::string LanguageTag();
    static std::string HostName();
    // The first address the host name resolves to; empty when there is none.
    static std::string IpAddress();
    // 0..1 from the first battery the kernel reports; negative when there is no battery to read.
    static float BatteryLevel();
    // "Charging", "Discharging", "Full", "NotCharging" or "Unknown".
    static std::string BatteryStatus();
    // Whether any network interface other than loopback is up.
    static bool NetworkUp();
    static std::string DeviceModel();
    // A stable per-machine id: SHA-1 hex of /etc/machine-id, never the raw id; empty when unknown.
    static std::string DeviceUniqueId();
};

}  // namespace tl
