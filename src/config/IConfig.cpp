/*
 * Fills the global settings from text rows and tells when a dated event ends. Set matches the
 * field by exact name and converts the text, leaving the field untouched when conversion fails.
 * The end date is kept as raw text and parsed again at each question: IsDuanWuEnd asks
 * DuanWuSecondsLeft, which validates it through ParseDate and subtracts day numbers from
 * DaysFromCivil.
 */
#include "config/IConfig.h"

#include <cctype>
#include <tuple>

#include "engine/core/Clock.h"
#include "frame/NumberText.h"

namespace tl {

// The length check keeps b[i] in range; the unsigned char casts matter because tolower is
// undefined for negative char values.
static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

static bool SetInt(int& field, std::string_view v) {
    auto n = NumberText::TryParseInt(v);
    if (n) field = *n;
    return n.has_value();
}

static bool SetFloat(float& field, std::string_view v) {
    auto n = NumberText::TryParseFloat(v);
    if (n) field = *n;
    return n.has_value();
}

bool IConfig::Set(std::string_view field, std::string_view value) {
    if (field == "defBait") return SetInt(defBait, value);
    if (field == "minLight") return SetFloat(minLight, value);
    if (field == "maxLight") return SetFloat(maxLight, value);
    if (field == "lightMeter") return SetFloat(lightMeter, value);
    if (field == "lightUnlock") return SetInt(lightUnlock, value);
    if (field == "sinkerUnlock") return SetInt(sinkerUnlock, value);
    if (field == "mapUnlock") return SetInt(mapUnlock, value);
    if (field == "activityDuanWuDate") {
        // Any text is accepted here; a malformed date shows up later, when DuanWuSecondsLeft
        // returns nullopt.
        activityDuanWuDate = std::string(value);
        return true;
    }
    if (field == "activityLongLin") {
        if (EqualsIgnoreCase(value, "true"))
            activityLongLin = true;
        else if (EqualsIgnoreCase(value, "false"))
            activityLongLin = false;
        else
            return false;
        return true;
    }
    return false;
}

static bool ParseDate(std::string_view s, int& y, int& m, int& d) {
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    // Digits alone pass, so a sign or space inside a fixed-width part rejects the whole date.
    auto num = [&](size_t from, size_t len, int& out) {
        out = 0;
        for (size_t i = from; i < from + len; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
            out = out * 10 + (s[i] - '0');
        }
        return true;
    };
    if (!num(0, 4, y) || !num(5, 2, m) || !num(8, 2, d)) return false;
    if (y < 1 || m < 1 || m > 12 || d < 1) return false;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // 2024-02-29 passes as 28 + 1; 2023-02-29 fails.
    return d <= kDays[m - 1] + (m == 2 && leap ? 1 : 0);
}

bool IConfig::IsDuanWuEnd() const {
    // Over once the time is later than the end date's midnight; a date that does not parse ends it.
    auto left = DuanWuSecondsLeft();
    return !left || *left < 0;
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
static long long DaysFromCivil(int y, int m, int d) {
    // January and February count as months of the previous year, which puts the leap day last: 1
    // March gives doy 0, while 1970-01-01 gives doy 306 and a final result of 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::optional<long long> IConfig::DuanWuSecondsLeft() const {
    int y, m, d;
    if (!ParseDate(activityDuanWuDate, y, m, d)) return std::nullopt;
    DateTime now = Clock::LocalNow();
    long long days = DaysFromCivil(y, m, d) - DaysFromCivil(now.year, now.month, now.day);
    // At 23:59:50 on the day before the end date, 86400 - 86390 leaves 10 seconds. Midnight itself
    // gives 0, which IsDuanWuEnd still counts as running.
    return days * 86400 - (now.hour * 3600 + now.minute * 60 + now.second);
}

}  // namespace tl
