/*
 * Turns each analytics report into one line of JSON and appends it to a size-limited file in the
 * data folder. The two-argument Record passes a null value to the three-argument one, which stamps
 * the UTC time, builds the line, moves a full file aside and then appends. The size limit is
 * shared by the whole program.
 */
#include "platform/DesktopAnalytics.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"

namespace tl {

namespace {
unsigned long long maxBytes = DesktopAnalytics::kDefaultMaxBytes;
// One warning per run is enough when the data folder cannot be written.
bool warned = false;
}  // namespace

std::string DesktopAnalytics::FilePath() { return DataFolder::FilePath(kFileName); }
void DesktopAnalytics::SetMaxBytes(unsigned long long bytes) { maxBytes = bytes; }
unsigned long long DesktopAnalytics::MaxBytes() { return maxBytes; }

void DesktopAnalytics::Record(const std::string& service, const std::string& event) {
    Record(service, event, nlohmann::json());
}

void DesktopAnalytics::Record(const std::string& service, const std::string& event,
                              const nlohmann::json& data) {
    DateTime t = Clock::UtcNow();
    // ordered_json keeps insertion order, so time comes first; plain json would sort the keys.
    nlohmann::ordered_json line;
    line["time"] = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", t.year, t.month, t.day, t.hour,
                               t.minute, t.second);
    line["service"] = service;
    line["event"] = event;
    if (!data.is_null()) line["data"] = data;
    // Texts from the game may hold anything; a broken UTF-8 sequence is replaced, never thrown.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::string path = FilePath();
    auto size = Files::Size(path);
    // With a limit of 1000, a 950-byte file takes a 50-byte line but is moved aside for a 51-byte
    // one. An empty file is never moved, so a line longer than the limit is still written.
    if (size && *size > 0 && *size + text.size() > maxBytes)
        Files::Rename(path, DataFolder::FilePath(kOlderFileName));
    std::string error;
    if (!Files::Append(path, text, &error) && !warned) {
        warned = true;
        LogWarning("统计记录写入失败: " + error);
    }
}

}  // namespace tl
