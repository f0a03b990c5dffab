#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/ActivityDuanWu.h"
#include "data/ActivityLongMen.h"
#include "data/Buff.h"
#include "data/FishData.h"
#include "data/SpecialFish.h"
#include "data/WeekData.h"

namespace tl {

// The save record of one sea area. Field order is the key order of the saved JSON. Empty texts
// stand for "absent". The three optional member records are absent in a fresh or older save
// until the load repairs create them.
struct DataMap {
    std::string gameId;
    std::string openId;
    int64_t timestamp = 0;
    std::string dayTime;
    std::string bagMaxTime;
    int bagCapacity = 10;
    std::string baitTime;
    int baitAds = 0;
    int money = 0;
    int bait = 0;
    int maxDepth = 0;
    int selectKnifeLevel = 0;
    int knifeLevel = 1;
    int hookLevel = 1;
    int rodLevel = 1;
    int matLevel = 1;
    int sinkerLevel = 1;
    int lightLevel = 1;
    int custId = 1;
    int custHunger = 0;
    int customerMaxIndex = 1;
    // Skins of the older per-area layout; -1 / emptied once moved into DataUnion.
    int shipId = 0;
    int roleId = 0;
    FishList unscaledFishes;
    FishList scaledFishes;
    std::vector<int> prefect;
    std::vector<int> albums;
    std::vector<int> roles;
    std::vector<int> ships;
    std::vector<int> starBoxs;
    SpecialFish special;
    Buff buff;
    std::optional<WeekData> weekData;
    std::optional<ActivityDuanWu> duanWu;
    std::optional<ActivityLongMen> longMen;
};

}  // namespace tl
