/*
 * Answers what time it is and converts instants to calendar fields and back from text. Two static
 * overrides steer it: a fixed instant and a fixed UTC offset. The seconds, milliseconds and
 * calendar readings of the present all go through Now, so a fixed instant reaches each of them.
 * The offset is used both by ToLocal and by ParseIso, so local texts and local fields agree.
 */
#include "engine/core/Clock.h"

#include <ctime>

namespace tl {
namespace {
std::optional<Clock::TimePoint> gFixed;
std::optional<int> gOffset;

DateTime FromTm(const std::tm& tm) {
    DateTime d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.dayOfWeek = tm.tm_wday;
    d.dayOfYear = tm.tm_yday + 1;
    return d;
}
}  // namespace

Clock::TimePoint Clock::Now() { return gFixed ? *gFixed : std::chrono::system_clock::now(); }

int64_t Clock::UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

int64_t Clock::UnixMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch()).count();
}

DateTime Clock::ToUtc(TimePoint t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    gmtime_r(&tt, &tm);
    return FromTm(tm);
}

DateTime Clock::ToLocal(TimePoint t) {
    // The shifted instant is broken down as if it were UTC: with an offset of 120, 08:00 UTC gives
    // hour 10, whatever zone the machine has.
    if (gOffset) return ToUtc(t + std::chrono::minutes(*gOffset));
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return FromTm(tm);
}

DateTime Clock::LocalNow() { return ToLocal(Now()); }
DateTime Clock::UtcNow() { return ToUtc(Now()); }

void Clock::SetFixed(TimePoint t) { gFixed = t; }
void Clock::Advance(std::chrono::milliseconds d) {
    if (gFixed) *gFixed += d;
}
void Clock::ClearFixed() { gFixed.reset(); }
bool Clock::IsFixed() { return gFixed.has_value(); }
void Clock::SetUtcOffsetMinutes(std::optional<int> minutes) { gOffset = minutes; }

std::optional<Clock::TimePoint> Clock::ParseIso(std::string_view text) {
    int Y, M, D, h = 0, m = 0, s = 0;
    std::string str(text);
    bool utc = !str.empty() && (str.back() == 'Z' || str.back() == 'z');
    int n = std::sscanf(str.c_str(), "%d-%d-%dT%d:%d:%d", &Y, &M, &D, &h, &m, &s);
    // Three fields are a date alone and mean midnight; five or six add a time, with seconds
    // defaulting to 0. An hour without minutes is refused. The test must come before Y, M and D
    // are read, since fewer than three matches leave some unset.
    if (n != 3 && n < 5) return std::nullopt;
    if (M < 1 || M > 12 || D < 1 || D > 31 || h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 60)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = Y - 1900;
    tm.tm_mon = M - 1;
    tm.tm_mday = D;
    tm.tm_hour = h;
    tm.tm_min = m;
    tm.tm_sec = s;
    std::time_t tt;
    if (utc) {
        tt = timegm(&tm);
    } else if (gOffset) {
        // Local time is UTC plus the offset, so it is subtracted here: 08:00 at offset 120 is
        // 06:00 UTC.
        tt = timegm(&tm) - *gOffset * 60;
    } else {
        // -1 lets mktime work out whether daylight saving applies on that date.
        tm.tm_isdst = -1;
        tt = mktime(&tm);
    }
    return std::chrono::system_clock::from_time_t(tt);
}

}  // namespace tl
