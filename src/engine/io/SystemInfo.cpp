/*
 * Answers questions about the machine from the environment, the C library and small text files
 * under /sys and /etc. The file-based answers share one helper that returns a trimmed first line,
 * or an empty text when the file cannot be read, so a missing file and an empty one look the same
 * to its callers. Nothing is cached: each call asks the system again.
 */
#include "engine/io/SystemInfo.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/crypto/Hash.h"
#include "engine/io/Files.h"

namespace tl {

static std::string FirstLine(const std::string& path) {
    auto text = Files::Read(path);
    if (!text) return {};
    std::string s = *text;
    if (auto nl = s.find('\n'); nl != std::string::npos) s.resize(nl);
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.pop_back();
    return s;
}

std::string SystemInfo::LanguageTag() {
    // A variable that is set but empty is passed over like an unset one, so an empty LC_ALL still
    // lets LANG decide.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) return v;
    return {};
}

std::string SystemInfo::HostName() {
    char buf[256] = {};
    // One byte less than the buffer is offered, so the zero-filled last byte ends the text even
    // when the name is cut.
    if (::gethostname(buf, sizeof buf - 1) != 0) return {};
    return buf;
}

std::string SystemInfo::IpAddress() {
    std::string host = HostName();
    if (host.empty()) return {};
    addrinfo hints{};
    // Both IPv4 and IPv6 are accepted; AI_ADDRCONFIG leaves out a family for which the machine has
    // no address configured.
    hints.ai_family = AF_UNSPEC;
    hints.ai_flags = AI_ADDRCONFIG;
    addrinfo* res = nullptr;
    // Only the local resolver is asked (hosts file / own name); no query leaves the machine for it.
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &res) != 0) return {};
    std::string out;
    for (addrinfo* a = res; a && out.empty(); a = a->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        const void* src =
            a->ai_family == AF_INET
                ? static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr)
                : static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(a->ai_addr)->sin6_addr);
        if (::inet_ntop(a->ai_family, src, text, sizeof text)) out = text;
    }
    ::freeaddrinfo(res);
    return out;
}

static std::string BatteryFolder() {
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator("/sys/class/power_supply", ec))
        if (FirstLine(e.path().string() + "/type") == "Battery") return e.path().string();
    return {};
}

float SystemInfo::BatteryLevel() {
    std::string dir = BatteryFolder();
    if (dir.empty()) return -1.0f;
    std::string cap = FirstLine(dir + "/capacity");
    if (cap.empty()) return -1.0f;
    // The kernel reports whole percent, so 87 becomes 0.87.
    return static_cast<float>(std::atoi(cap.c_str())) / 100.0f;
}

std::string SystemInfo::BatteryStatus() {
    std::string dir = BatteryFolder();
    std::string s = dir.empty() ? std::string() : FirstLine(dir + "/status");
    if (s == "Charging" || s == "Discharging" || s == "Full") return s;
    if (s == "Not charging") return "NotCharging";
    return "Unknown";
}

bool SystemInfo::NetworkUp() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next)
        up = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
             !(i->ifa_flags & IFF_LOOPBACK);
    ::freeifaddrs(list);
    return up;
}

std::string SystemInfo::DeviceModel() {
    std::string model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (!model.empty()) return model;
    // Without a product name the system and machine names stand in, for example Linux x86_64.
    utsname u{};
    if (::uname(&u) == 0) return std::string(u.sysname) + " " + u.machine;
    return {};
}

std::string SystemInfo::DeviceUniqueId() {
    // FirstLine drops the newline, so the hash covers only the characters of the id itself.
    std::string id = FirstLine("/etc/machine-id");
    return id.empty() ? std::string() : Hash::Sha1Hex(id);
}

}  // namespace tl
