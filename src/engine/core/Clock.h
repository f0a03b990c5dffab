#pragma once
// Wall-clock date and time for game rules (daily resets, bait recovery, festival dates). Tests and the
// command line (--now) can fix "now"; everything that needs the date must ask here, never std::chrono.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tl {

struct DateTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
    int dayOfWeek = 4;  // 0 Sunday .. 6 Saturday
    int dayOfYear = 1;  // 1..366
};

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    static int64_t UnixSeconds();
    static int64_t UnixMillis();
    static DateTime LocalNow();
    static DateTime UtcNow();
    static DateTime ToLocal(TimePoint t);
    static DateTime ToUtc(TimePoint t);

    // Fixes now at t; the fixed clock advances with game frames only if Advance is called.
    static void SetFixed(TimePoint t);
    static void Advance(std::chrono::milliseconds d);
    static void ClearFixed();
    static bool IsFixed();
    // "2026-12-23T08:00:00" (local) or with a trailing "Z" (UTC). nullopt when unreadable.
    static std::optional<TimePoint> ParseIso(std::string_view text);
    // Local time zone offset used by ToLocal; tests may set it so results do not depend on the machine.
    static void SetUtcOffsetMinutes(std::optional<int> minutes);
};

}  // namespace tl
