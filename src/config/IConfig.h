#pragma once
// The global settings, filled from the Config table by field name.
#include <optional>
#include <string>
#include <string_view>

namespace tl {

struct IConfig {
    int defBait = 0;
    float minLight = 0.0f;
    float maxLight = 0.0f;
    float lightMeter = 0.0f;
    int lightUnlock = 0;
    int sinkerUnlock = 0;
    int mapUnlock = 0;
    std::string activityDuanWuDate;
    bool activityLongLin = false;

    // Applies one Config row. False (and the field unchanged) for an unknown name or a value that
    // does not convert to the field's type.
    bool Set(std::string_view field, std::string_view value);
    // True once local time has passed 00:00 of activityDuanWuDate, and for a date that is not exactly
    // "yyyy-MM-dd": the festival runs to the end of the day before the given date.
    bool IsDuanWuEnd() const;
    // Seconds from now (local time) to 00:00 of activityDuanWuDate, negative once it has passed;
    // nullopt for a date that does not parse.
    std::optional<long long> DuanWuSecondsLeft() const;
};

}  // namespace tl
