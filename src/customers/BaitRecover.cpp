/*
 * Gives back one bait per recovery period while the player holds fewer than the configured
 * default, both during play and for time spent away. LateUpdate counts the seconds down;
 * RefreshStatu starts or stops that clock and stores it with a time stamp under the area's keys.
 * OnAppShow later reads the pair back and turns the elapsed time into bait through CreditAway.
 */
#include "customers/BaitRecover.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "config/ConfigInit.h"
#include "core/AreaManager.h"
#include "data/DataCenter.h"
#include "data/GameData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "frame/EventKeys.h"
#include "frame/EventManager.h"
#include "localization/LocalInit.h"

namespace tl {

TL_REGISTER_COMPONENT(BaitRecover);

namespace {

std::string StampNow() {
    DateTime t = Clock::LocalNow();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

}  // namespace

void BaitRecover::Reflect(Reflector& r) { r("tRecover", tRecover); }

int BaitRecover::DefBait() { return ConfigInit::Instance ? ConfigInit::Instance->GameConfig().defBait : 0; }

// Whole periods become bait, capped at defBait, and the remainder comes off the saved countdown.
// If the period were 100 s, 250 s away with 40 s left would give 2 bait and a countdown of 40 - 50
// = -10.
BaitRecover::Credit BaitRecover::CreditAway(int bait, int defBait, int savedCount, int64_t seconds) {
    // Under 3 s, or a clock set back: nothing is credited and a full period starts.
    if (seconds < kMinAway) return {bait, baitRecoverTime};
    if (seconds >= baitRecoverTime) {
        int64_t gained = seconds / baitRecoverTime;
        if (bait + gained > defBait) return {defBait, baitRecoverTime};
        bait += static_cast<int>(gained);
    }
    // What is left of the period may be 0 or less: that bait comes at the first tick.
    savedCount = std::clamp(savedCount, -baitRecoverTime, baitRecoverTime);
    return {bait, savedCount - static_cast<int>(seconds % baitRecoverTime)};
}

std::string BaitRecover::CountdownText(int seconds) {
    // CreditAway can leave the countdown below zero, which would otherwise print a minus sign.
    seconds = std::max(seconds, 0);
    char mm[16], ss[16];
    std::snprintf(mm, sizeof mm, "%02d", seconds / 60);
    std::snprintf(ss, sizeof ss, "%02d", seconds % 60);
    // The language table words it ("29分59秒", "29:59"); without a table the Chinese form stands.
    auto* local = LocalInit::Instance.get();
    std::string text = local && local->inited ? local->Get("baitcountdown") : std::string();
    if (text.empty()) text = "{0}分{1}秒";
    // Both placeholders are 3 characters long, and a wording that lacks one is left as it is. 65
    // seconds reads "01分05秒" in the fallback form.
    for (auto [place, value] : {std::pair{"{0}", mm}, std::pair{"{1}", ss}})
        if (auto at = text.find(place); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

void BaitRecover::Start() {
    timeCount = baitRecoverTime;
    timer = Time::time();
    // Must be set before OnAppShow, which returns at once without it. OnAppShow in turn must
    // precede RefreshStatu, whose save overwrites the stamp that the time away is measured from.
    inited = true;
    OnAppShow();
    RefreshStatu();
    EventManager::Single().AddListener(EventKeys::refresh_money, this, &BaitRecover::RefreshStatu);
    listening_ = true;
}

void BaitRecover::OnDestroy() {
    if (listening_)
        EventManager::Single().RemoveListener(EventKeys::refresh_money, this, &BaitRecover::RefreshStatu);
    listening_ = false;
    // Ticks alone are not saved, so this keeps the seconds counted since the last refresh.
    OnAppHide();
}

void BaitRecover::OnAppShow(const std::any&) {
    if (!inited) return;
    LogInfo("OnAppShow");
    // Kept for OnAppHide, so that the clock is saved under the area it was read for even if the
    // current area has changed since.
    area = AreaManager::CurrentArea();
    auto& data = GameData::Single();
    int defBait = DefBait();
    if (data.Bait() >= defBait) return;
    auto& prefs = DataCenter::Instance();
    std::string stamp = prefs.GetString(Key(baitRecoverKey, area));
    auto then = stamp.empty() ? std::nullopt : Clock::ParseIso(stamp);
    if (!then) return;
    int64_t s = std::chrono::duration_cast<std::chrono::seconds>(Clock::Now() - *then).count();
    int saved = prefs.GetInt(Key(baitNowCountKey, area), baitRecoverTime);
    if (s >= kMinAway) LogInfo("时间差:" + std::to_string(s));
    Credit c = CreditAway(data.Bait(), defBait, saved, s);
    timeCount = c.timeCount;
    if (c.bait != data.Bait()) data.SetBait(c.bait);  // raises the refresh that saves the clock
    // Also needed when no bait was gained: it renews the stamp, so the same absence is not
    // credited twice.
    RefreshStatu();
}

void BaitRecover::RefreshStatu(const std::any&) {
    auto& data = GameData::Single();
    needRecover = !data.IsBaitUnlimited && data.Bait() < DefBait();
    if (tRecover && tRecover->node()->parent()) tRecover->node()->parent()->SetActive(needRecover);
    if (needRecover) {
        ShowCountdown();
        OnAppHide();
    } else {
        // A stopped clock starts a full period the next time bait is taken.
        timeCount = baitRecoverTime;
    }
}

void BaitRecover::OnAppHide() {
    if (!inited) return;
    auto& prefs = DataCenter::Instance();
    prefs.SetInt(Key(baitNowCountKey, area), timeCount);
    prefs.SetString(Key(baitRecoverKey, area), StampNow());
    prefs.PrefsSave();
}

void BaitRecover::ShowCountdown() {
    if (tRecover) tRecover->SetText(CountdownText(timeCount));
}

void BaitRecover::LateUpdate() {
    if (!needRecover) return;
    double now = Time::time();
    if (now - timer < 1) return;
    timer = now;
    timeCount -= 1;
    ShowCountdown();
    if (timeCount > 0) return;
    // Reset before SetBait, because the refresh it raises saves timeCount; the new period has to
    // be in place by then.
    timeCount = baitRecoverTime;
    auto& data = GameData::Single();
    data.SetBait(data.Bait() + 1);
    if (data.Bait() >= DefBait()) needRecover = false;
    data.SaveData();
}

}  // namespace tl
