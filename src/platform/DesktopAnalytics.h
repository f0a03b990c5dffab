#pragma once
// DesktopAnalytics: where the analytics components' reports go on the desktop. Nothing leaves the
// machine; each report becomes one JSON line in "analytics.jsonl" in the data folder, so a deployment
// can read what a platform build would send:
//
//     {"time":"2026-12-25T02:30:00Z","service":"IAA","event":"ReportAd","data":{"point":"加鱼饵"}}
//
// The file is bounded: when the next line would take it past `maxBytes`, it is renamed to
// "analytics.jsonl.1" (replacing the older one) and a fresh file begins, so at most two files of at
// most `maxBytes` each are kept. Secrets (session keys, access tokens) are never handed in here.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace tl {

class DesktopAnalytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kOlderFileName = "analytics.jsonl.1";
    static constexpr unsigned long long kDefaultMaxBytes = 256 * 1024;

    // One report. `data` is a JSON object (or null for none).
    static void Record(const std::string& service, const std::string& event, const nlohmann::json& data);
    static void Record(const std::string& service, const std::string& event);

    static std::string FilePath();
    static void SetMaxBytes(unsigned long long bytes);
    static unsigned long long MaxBytes();
};

}  // namespace tl
