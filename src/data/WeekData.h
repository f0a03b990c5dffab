#pragma once
#include <string>

namespace tl {

// Weekly counters; both return to 0 when the week's key day (a Monday) changes.
struct WeekData {
    std::string weekTime;
    int weekMoney = 0;
    int weekScale = 0;
};

}  // namespace tl
