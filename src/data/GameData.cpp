/*
 * Keeps the player's two records, one shared by all areas and one for the current area, and
 * carries them through loading, repair, play and saving. LoadDataUnion must run before
 * LoadDataMap, because the last repair step moves old skins from the area record into the shared
 * one. Each load chooses between the local file and the server text, repairs the result and
 * uploads it again when an earlier upload was left pending. Changes made during play stay in
 * memory until SaveData or SaveUnion passes the record to SaveRecord. The customer reward still
 * due is kept apart, in the preferences.
 */
#include "data/GameData.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

#include "data/CloudUpload.h"
#include "data/DataCenter.h"
#include "data/GameTables.h"
#include "data/SaveAlert.h"
#include "data/SaveFiles.h"
#include "data/SaveJson.h"
#include "data/ServerAsk.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "frame/EventKeys.h"
#include "frame/EventManager.h"

namespace tl {

namespace {

constexpr const char* kGameId = "tidelorn";

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Adds in 64 bits and clamps to the range of int, since signed overflow is undefined: 2147483647 +
// 10 stays 2147483647 and does not turn into a negative sum.
int SaturatingAdd(int a, int b) {
    int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// The server text wins when both are there. When the chosen text yields no record, the other one is
// tried before falling back to a fresh record, so a broken cloud answer cannot wipe a good local save.
template <class Record, class Reader>
Record Choose(const std::string& local, const std::string& server, Reader read, const char* what) {
    std::vector<const std::string*> order;
    if (!server.empty()) order.push_back(&server);
    if (!local.empty()) order.push_back(&local);
    for (auto* text : order) {
        // A reader that throws counts like one that gives nothing: both are logged and the loop
        // goes on to the other text. With both texts empty the loop does not run, and a fresh
        // record comes back without an error line.
        try {
            if (auto record = read(*text)) return std::move(*record);
        } catch (const std::exception& e) {
            LogError(std::string(what) + "读取出错：" + e.what());
        }
        LogError(std::string(what) + (text == &server ? "云端数据无法解析" : "本地数据无法解析"));
    }
    return Record{};
}

// A cloud record that takes the place of a different local file: a copy of the local file is kept
// beside it first, so a stale cloud copy never silently destroys newer local progress (the next save
// overwrites the file itself).
void KeepReplacedLocal(const std::string& fileName, const std::string& local, const std::string& server) {
    // The raw texts are compared, not the records, so a copy is also kept when the two differ only
    // in layout. Equal texts lose nothing and need none.
    if (local.empty() || server.empty() || local == server || !SaveJson::IsJsonObject(server)) return;
    std::string aside = DataCenter::Instance().SetAside(fileName, "replaced", true);
    if (aside.empty()) return;
    LogWarning("云端存档替换了本地存档 " + fileName + "，本地存档另存为 " + aside);
}

// The local save is newer than the cloud's copy when its upload never finished (the pending marker):
// it is kept and uploaded. Without the marker the cloud copy wins (progress made on another device).
bool KeepsLocal(const std::string& local, const std::string& server, int area, bool isUnion) {
    // False also covers the cases without a conflict. With an empty server text Choose takes the
    // local one anyway, and a pending upload is still sent at the end of the load.
    if (local.empty() || server.empty() || local == server || !CloudUpload::Pending(area, isUnion))
        return false;
    LogWarning(std::string(isUnion ? "互通数据" : "海域数据") +
               "：本地存档有未上传的更改，保留本地存档并上传");
    return true;
}

}  // namespace

GameData& GameData::Single() {
    static GameData data;
    return data;
}

// Numbers are not padded, so March gives "3" and not "03". The texts are stored in dayTime,
// baitTime and weekTime and compared for equality; another format would make the stored days look
// different and set off the resets.
std::string GameData::DayText(int year, int month, int day) {
    return std::to_string(year) + "/" + std::to_string(month) + "/" + std::to_string(day);
}

std::string GameData::Today() {
    DateTime now = Clock::LocalNow();
    return DayText(now.year, now.month, now.day);
}

std::string GameData::WeekKeyDay() {
    using namespace std::chrono;
    DateTime now = Clock::LocalNow();
    // Sunday comes in as 0 and gives (0 + 6) % 7 = 6 days back; Wednesday, 3, gives 2; Monday, 1,
    // gives 0.
    int back = (now.dayOfWeek + 6) % 7;  // Monday 0 .. Sunday 6
    // The subtraction is done on a day count, so it crosses month and year ends correctly: two
    // days before the 1st falls in the month before.
    year_month_day ymd{sys_days{year{now.year} / month{static_cast<unsigned>(now.month)} /
                                day{static_cast<unsigned>(now.day)}} -
                       days{back}};
    return DayText(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                   static_cast<int>(static_cast<unsigned>(ymd.day())));
}

// Without tables the answer is 0, so CheckDate then lifts only a negative bait count.
int GameData::DefBait() const {
    auto* tables = GameTables::Current();
    return tables ? tables->DefBait() : 0;
}

void GameData::RaiseRefresh() { EventManager::Single().InvokeEvent(EventKeys::refresh_money); }

std::string GameData::ReadLocal(const std::string& fileName) {
    auto loaded = DataCenter::Instance().LoadFileChecked(fileName, true);
    if (!loaded.exists) return {};
    bool damaged = !loaded.decrypted;
    std::string reason = loaded.failure;
    // A text that decrypts but is no JSON object counts as damaged too. An empty text is not
    // tested and is returned as it is, which the callers treat as no local save.
    if (!damaged && !loaded.text.empty() && !SaveJson::IsJsonObject(loaded.text, &reason)) damaged = true;
    if (!damaged) return loaded.text;
    // Keep the damaged save for rescue instead of letting the next save overwrite it.
    std::string aside = DataCenter::Instance().SetAside(fileName);
    LogError("存档损坏（" + reason + "）：" + fileName +
             (aside.empty() ? "，无法另存" : "，已另存为 " + aside) + "，使用新存档");
    return {};
}

void GameData::LoadDataUnion(const std::string& serverStr) {
    const std::string& openId = ServerAsk::Single().OpenId();
    // Set before anything is read, because SaveRecord refuses to save while the path is empty.
    dataUnionPath = SaveFiles::UnionFile(openId);
    std::string local = ReadLocal(dataUnionPath);
    bool keepLocal = KeepsLocal(local, serverStr, area_, true);
    // When the local save is kept, the server text is emptied, so that both Choose and
    // KeepReplacedLocal see only the local one. The conditional yields a temporary string, which
    // the reference keeps alive to the end of the function.
    const std::string& server = keepLocal ? std::string() : serverStr;
    dataUnion = Choose<DataUnion>(local, server, SaveJson::ReadUnion, "互通数据");
    KeepReplacedLocal(dataUnionPath, local, server);
    // The ids are written over whatever the chosen text held, so the record carries the current
    // player's id.
    dataUnion.openId = openId;
    dataUnion.gameId = kGameId;
    if (auto* tables = GameTables::Current()) {
        // The last map row is not visited here: MapCount is the highest index, not a count.
        for (int index = 0; index < tables->MapCount(); ++index)
            if (tables->MapOpenFromStart(index)) AddMap(index);
    }
    // Skin 0 is owned by everyone, so a fresh record or one without it gets it here.
    if (!Contains(dataUnion.roles, 0)) dataUnion.roles.push_back(0);
    if (!Contains(dataUnion.ships, 0)) dataUnion.ships.push_back(0);
    LogInfo("互通数据：" + SaveJson::Write(dataUnion));
    // Sends the repaired record and not the text that was read. The marker alone decides, so this
    // also runs when the server text was empty or equal to the local one.
    if (!local.empty() && CloudUpload::Pending(area_, true))
        CloudUpload::Saved(SaveJson::Write(dataUnion), area_, true);
}

void GameData::LoadDataMap(const std::string& serverStr) {
    const std::string& openId = ServerAsk::Single().OpenId();
    dataPath = SaveFiles::AreaFile(openId, area_);
    std::string local = ReadLocal(dataPath);
    LogInfo("本地地图数据：" + local);
    LogInfo("服务地图器数据：" + serverStr);
    bool keepLocal = KeepsLocal(local, serverStr, area_, false);
    const std::string& server = keepLocal ? std::string() : serverStr;
    dataMap = Choose<DataMap>(local, server, SaveJson::ReadMap, "海域数据");
    KeepReplacedLocal(dataPath, local, server);
    dataMap.openId = openId;
    dataMap.gameId = kGameId;
    // The order matters. Compatibility creates the member records the later steps use, CheckDate
    // clears an old baitTime before CheckBaitTime reads it, and CheckUnionData comes last because
    // it may save both records, which should then hold the other repairs.
    Compatibility();
    CheckDate();
    CheckWeek();
    CheckBagCapacity();
    CheckBaitTime();
    CheckUnionData();
    LogInfo("数据处理完成！");
    if (!local.empty() && CloudUpload::Pending(area_, false))
        CloudUpload::Saved(SaveJson::Write(dataMap), area_, false);
}

void GameData::Compatibility() {
    if (!dataMap.weekData) dataMap.weekData.emplace();
    auto* tables = GameTables::Current();
    if (tables && tables->HasFishRows()) {
        auto& bag = dataMap.unscaledFishes;
        // Drops null entries as well as fish whose id the table does not know, so later code can
        // look up each fish left in the bag.
        bag.erase(
            std::remove_if(bag.begin(), bag.end(),
                           [&](const std::shared_ptr<FishData>& f) { return !f || !tables->HasFish(f->id); }),
            bag.end());
    } else if (!dataMap.unscaledFishes.empty()) {
        // Without a fish table every fish would look unknown; keep the bag rather than empty it.
        LogWarning("鱼配置表为空，跳过背包检查");
    }
    if (!dataMap.duanWu) dataMap.duanWu.emplace();
    // The list only grows: 5 counters get 7 zeros to make 12, while a longer list keeps its extra
    // entries.
    if (dataMap.duanWu->counts.size() < kDuanWuCounts) dataMap.duanWu->counts.resize(kDuanWuCounts, 0);
    if (!dataMap.longMen) dataMap.longMen.emplace();
    // An edited or damaged save may hold values no play can reach; later sums would overflow on them.
    if (dataMap.money < 0) dataMap.money = 0;
    // The lower limit is the default of a fresh record: a capacity of 3 becomes 10, while 20
    // stays.
    if (dataMap.bagCapacity < DataMap{}.bagCapacity) dataMap.bagCapacity = DataMap{}.bagCapacity;
}

void GameData::CheckDate() {
    std::string today = Today();
    // Tests for a different day, not a later one, so a clock set back also resets. A fresh record
    // has an empty dayTime and so gets its daily bait here.
    if (today == dataMap.dayTime) return;
    LogInfo("需要重置数据!!!");
    dataMap.dayTime = today;
    dataMap.baitTime.clear();
    dataMap.baitAds = 0;
    int defBait = DefBait();
    // Tops up and never takes away: with a default of 5, a count of 2 becomes 5 and a count of 8
    // stays 8.
    if (dataMap.bait < defBait) dataMap.bait = defBait;
}

void GameData::CheckWeek() {
    // The date of the week's Monday is the key, so each day from Monday to Sunday gives the same
    // text and the totals are reset once a week.
    std::string key = WeekKeyDay();
    LogInfo("上一个周一的日期:" + key);
    if (!dataMap.weekData) dataMap.weekData.emplace();
    auto& week = *dataMap.weekData;
    if (key == week.weekTime) return;
    LogInfo("周期不一致，重置本周数据");
    week.weekTime = key;
    week.weekMoney = 0;
    week.weekScale = 0;
}

void GameData::CheckBagCapacity() {
    IsBagDouble = !dataMap.bagMaxTime.empty();
    // Only a capacity of exactly 10 is raised, so repeated loads do not double it again, and a bag
    // already at 30 keeps its size.
    if (IsBagDouble && dataMap.bagCapacity == 10) dataMap.bagCapacity = 20;
}

void GameData::CheckBaitTime() {
    std::string today = Today();
    LogInfo("当前时间：" + today + " 鱼饵广告记录时间：" + dataMap.baitTime);
    // True only on the day stored in baitTime; a cleared text equals no day. The flag is not
    // refreshed by itself at midnight, only when this runs again.
    IsBaitUnlimited = today == dataMap.baitTime;
}

void GameData::CheckUnionData() {
    bool changed = false;
    // The higher id wins: area 3 with shared 1 gives 3, and area 0 with shared 2 stays 2, so the
    // default 0 of a fresh area does not undo the skin in use. The -1 left behind keeps the move
    // from being repeated.
    if (dataMap.roleId != -1 && dataMap.roleId != dataUnion.roleId) {
        dataUnion.roleId = std::max(dataUnion.roleId, dataMap.roleId);
        dataMap.roleId = -1;
        changed = true;
    }
    // The longer list replaces the other whole; they are not merged. After LoadDataUnion the
    // shared list holds at least skin 0, so an area list with one entry never replaces it.
    if (dataMap.roles.size() > dataUnion.roles.size()) {
        dataUnion.roles = dataMap.roles;
        dataMap.roles.clear();
        changed = true;
    }
    if (dataMap.shipId != -1 && dataMap.shipId != dataUnion.shipId) {
        dataUnion.shipId = std::max(dataUnion.shipId, dataMap.shipId);
        dataMap.shipId = -1;
        changed = true;
    }
    if (dataMap.ships.size() > dataUnion.ships.size()) {
        dataUnion.ships = dataMap.ships;
        dataMap.ships.clear();
        changed = true;
    }

    auto* tables = GameTables::Current();
    auto role = tables ? tables->RoleBuff(dataUnion.roleId) : std::nullopt;
    auto ship = tables ? tables->ShipBuff(dataUnion.shipId) : std::nullopt;
    // The ship's bonus is set only when the role was found as well. A bonus that is not set here
    // keeps the value that came with the record.
    if (role) {
        // Single precision on purpose: a buff of 0.53 gives 52, as it always has.
        float product = *role * 100.0f;
        dataMap.buff.roleBf = static_cast<int>(product);
        if (ship) {
            float shipProduct = *ship * 100.0f;
            dataMap.buff.shipBf = static_cast<int>(shipProduct);
        }
    }
    if (role && ship) {
        LogInfo("角色buff:" + SaveJson::Write(dataMap.buff));
    } else {
        LogError("没有找到角色或者船数据:roleid=" + std::to_string(dataUnion.roleId) +
                 "、shipid=" + std::to_string(dataUnion.shipId));
    }

    // The shared record is saved first. If the game stops between the two saves, the area file
    // still holds the old skins; in the other order they could be missing from both files.
    if (changed) {
        LogInfo("互通数据需要更新，兼容后互通数据：" + SaveJson::Write(dataUnion));
        SaveUnion();
        SaveData();
    }
    // The area record is the source for the depth: its value replaces the one in the shared entry,
    // which is created when missing. This changes memory only and reaches the file with the next
    // SaveUnion.
    AddMap(area_).maxDepth = dataMap.maxDepth;
}

namespace {
// One record's way to disk: the file, the player's word when it fails, the preferences, the cloud.
void SaveRecord(const std::string& json, const std::string& path, int area, bool isUnion) {
    if (json.empty()) return;
    // An empty path means the record's load has not run yet; saving now would store defaults
    // instead of the player's progress.
    if (path.empty()) {
        LogError(isUnion ? "互通数据尚未加载，不能保存" : "海域数据尚未加载，不能保存");
        return;
    }
    LogInfo(isUnion ? "保存互通数据……" : "保存海域数据……");
    auto& store = DataCenter::Instance();
    CloudUpload::Saving(area, isUnion);
    if (store.SaveFileData(path, json, true))
        SaveAlert::Succeeded(isUnion);
    else
        SaveAlert::Failed(isUnion, store.lastWriteError);
    // Also commits preference changes made since the last commit, such as the reward key deleted
    // by SetCustRewardDue.
    store.PrefsSave();
    // Handed over even when the local write failed, so the progress can still reach the service.
    CloudUpload::Saved(json, area, isUnion);
}
}  // namespace

void GameData::SaveUnion() { SaveRecord(SaveJson::Write(dataUnion), dataUnionPath, area_, true); }

void GameData::SaveData() { SaveRecord(SaveJson::Write(dataMap), dataPath, area_, false); }

namespace {
std::string RewardDueKey(int area) { return "custRewardDue_" + std::to_string(area); }
}  // namespace

// Gives 0 when no reward is due. The key holds the area number, "custRewardDue_2" for area 2, so
// areas do not mix.
int GameData::CustRewardDue() const { return DataCenter::Instance().GetInt(RewardDueKey(area_), 0); }

void GameData::SetCustRewardDue(int sortId) {
    auto& prefs = DataCenter::Instance();
    // A due reward is committed at once, so it is remembered even if the game stops before the
    // next save.
    if (sortId > 0) {
        prefs.SetInt(RewardDueKey(area_), sortId);
        prefs.PrefsSave();
    } else if (prefs.HasKey(RewardDueKey(area_))) {
        prefs.DeleteKey(RewardDueKey(area_));  // committed with the save that changes the customer
    }
}

void GameData::DeleteData() {
    SetCustRewardDue(0);
    dataUnion = DataUnion{};
    dataMap = DataMap{};
    // Create the member records now: AddMoney and the festival screens need them before the next load.
    Compatibility();
    // The paths themselves are kept, so the two saves below write the fresh records to the same
    // names. Before a load they are empty, and those saves then only log an error.
    if (!dataPath.empty()) DataCenter::Instance().DeleteFile(dataPath);
    if (!dataUnionPath.empty()) DataCenter::Instance().DeleteFile(dataUnionPath);
    SaveData();
    SaveUnion();
    RaiseRefresh();
}

void GameData::AddFish(int fishId, bool needUnlockAlbums) {
    dataMap.unscaledFishes.push_back(std::make_shared<FishData>(FishData{fishId, 0, 0}));
    RaiseRefresh();
    if (needUnlockAlbums && !Contains(dataMap.albums, fishId)) dataMap.albums.push_back(fishId);
}

bool GameData::AddOneOfEachFish(GameConfig::FishType type) {
    // The room is tested once, before the loop, and AddFish tests none, so the whole set goes in
    // even when fewer places are free.
    if (FishCount() >= MaxBagCapacity()) return false;
    if (auto* tables = GameTables::Current())
        for (int id : tables->FishOfType(static_cast<int>(type))) AddFish(id, true);
    return true;
}

static void RemoveEntry(FishList& list, const FishData* entry) {
    // Compares addresses, not ids, so of two equal fish exactly the one the caller holds is
    // removed. An entry already gone matches nothing. The erase may free the object, so the
    // caller's raw pointer must not be used afterwards.
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const std::shared_ptr<FishData>& f) { return f.get() == entry; });
    if (it != list.end()) list.erase(it);
}

void GameData::RemoveFish(const FishData* fish) {
    RemoveEntry(dataMap.unscaledFishes, fish);
    RaiseRefresh();
}

void GameData::ClearFish() {
    dataMap.unscaledFishes.clear();
    RaiseRefresh();
}

void GameData::AddMeat(int fishId, int quality) {
    // The quality goes into value, which is what sets a piece of meat apart from a fish with value
    // 0. Albums are not touched here; UnlockSeaFoodAlbums does that.
    dataMap.scaledFishes.push_back(std::make_shared<FishData>(FishData{fishId, quality, 0}));
    RaiseRefresh();
}

void GameData::RemoveMeat(const FishData* meat) {
    RemoveEntry(dataMap.scaledFishes, meat);
    RaiseRefresh();
}

void GameData::ClearMeat() {
    dataMap.scaledFishes.clear();
    RaiseRefresh();
}

void GameData::UnlockSeaFoodAlbums(int fishId) {
    if (!Contains(dataMap.albums, fishId)) dataMap.albums.push_back(fishId);
}

void GameData::AddBagCapacity() {
    dataMap.bagCapacity = SaturatingAdd(dataMap.bagCapacity, 10);
    RaiseRefresh();
}

void GameData::AddMoney(int count) {
    if (count == 0) return;
    // A negative count spends, and the balance stops at 0: 30 with -50 gives 0, not -20.
    dataMap.money = std::max(0, SaturatingAdd(dataMap.money, count));
    if (!dataMap.weekData) dataMap.weekData.emplace();
    // Only income counts for the week, so spending does not lower the weekly total.
    if (count > 0) dataMap.weekData->weekMoney = SaturatingAdd(dataMap.weekData->weekMoney, count);
    LogInfo("获得" + std::to_string(count) + "金币 " + std::to_string(dataMap.weekData->weekMoney));
    RaiseRefresh();
}

void GameData::SetBait(int value) {
    dataMap.bait = value;
    RaiseRefresh();
}

void GameData::SetBaitTime() {
    // Must be set before CheckBaitTime runs below: that call finds today's date in it and turns
    // IsBaitUnlimited on.
    dataMap.baitTime = Today();
    dataMap.baitAds = 0;
    dataMap.bait = DefBait();
    CheckBaitTime();
    RaiseRefresh();
}

int GameData::SelectKnifeLevel() {
    // 0 or less means no knife has been chosen. The owned level is then stored as the choice, so
    // with knife level 3 this gives 3 and still gives 3 after knifeLevel rises to 4.
    if (dataMap.selectKnifeLevel <= 0) dataMap.selectKnifeLevel = dataMap.knifeLevel;
    return dataMap.selectKnifeLevel;
}

void GameData::SetMaxDepth(int depth) {
    // The record depth only rises; an equal or smaller depth changes nothing.
    if (depth <= dataMap.maxDepth) return;
    dataMap.maxDepth = depth;
    // Keeps the shared entry in step with the area record. The entry is missing only before
    // CheckUnionData has added it, and that step copies the depth then.
    if (auto* map = GetMap(area_)) map->maxDepth = depth;
}

bool GameData::AddZiKa(int zikaId) {
    if (!dataMap.duanWu) dataMap.duanWu.emplace();
    auto& zika = dataMap.duanWu->zika;
    // False tells the caller that the card was already there, so each id is stored once.
    if (Contains(zika, zikaId)) return false;
    zika.push_back(zikaId);
    return true;
}

void GameData::AddScale(int count) {
    if (!dataMap.weekData) dataMap.weekData.emplace();
    // Weekly total only, cleared by CheckWeek when a new week begins; unlike AddMoney this raises
    // no refresh.
    dataMap.weekData->weekScale = SaturatingAdd(dataMap.weekData->weekScale, count);
}

MapValue* GameData::GetMap(int id) {
    // The pointer leads into the vector itself, so a later AddMap that grows the list can leave it
    // dangling; use it at once and do not keep it.
    for (auto& m : dataUnion.maps)
        if (m.id == id) return &m;
    return nullptr;
}

MapValue& GameData::AddMap(int id) {
    // An area already listed is returned untouched, so the loads can call this each time without
    // adding it twice or losing its depth.
    if (auto* m = GetMap(id)) return *m;
    dataUnion.maps.push_back(MapValue{id, 0});
    return dataUnion.maps.back();
}

}  // namespace tl
