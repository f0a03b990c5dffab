#pragma once
// GameData: the one owner of the player's progress in memory. Loads, repairs, resets and saves the
// shared record (DataUnion) and the current sea area's record (DataMap); every change of coins,
// bait, bag, meat, levels, customers, album and festival data goes through it. Changes the player
// should see raise "refresh_money". Load the shared record before the area record.
//
// A "day" is the local date written "yyyy/M/d"; it is only compared for equality.
#include <string>
#include <vector>

#include "data/DataMap.h"
#include "data/DataUnion.h"

namespace tl {

// Declared with its values in config/GameConfig.h, above the save records.
namespace GameConfig {
enum class FishType;
}

class GameData {
public:
    // Exchange counters of the Dragon Boat record after the load repairs, one per exchange offer.
    static constexpr size_t kDuanWuCounts = 12;

    static GameData& Single();

    std::string appVersion;
    std::string dataUnionPath;
    std::string dataPath;
    DataUnion dataUnion;
    DataMap dataMap;
    bool IsBagDouble = false;
    bool IsBaitUnlimited = false;

    // The sea area the area record belongs to; the area flow sets it before loading (AreaManager).
    static int Area() { return area_; }
    static void SetArea(int area) { area_ = area; }

    // ---- loading and saving. serverStr is the record's JSON from the cloud, or empty.
    void LoadDataUnion(const std::string& serverStr);
    void LoadDataMap(const std::string& serverStr);
    void SaveUnion();
    void SaveData();
    void DeleteData();
    void Compatibility();
    void CheckDate();
    void CheckWeek();
    void CheckBagCapacity();
    void CheckBaitTime();
    void CheckUnionData();

    // ---- bag and meat
    int FishCount() const { return static_cast<int>(dataMap.unscaledFishes.size()); }
    FishList& FishDatas() { return dataMap.unscaledFishes; }
    void AddFish(int fishId, bool needUnlockAlbums);
    // The debug buttons' bag filler: one of every fish of `type` in the tables, albums unlocked. A bag
    // with any room takes the whole set; a full one takes nothing and the answer is false.
    bool AddOneOfEachFish(GameConfig::FishType type);
    void RemoveFish(const FishData* fish);
    void ClearFish();
    int FishMeatCount() const { return static_cast<int>(dataMap.scaledFishes.size()); }
    FishList& FishMeats() { return dataMap.scaledFishes; }
    void AddMeat(int fishId, int quality);
    void RemoveMeat(const FishData* meat);
    void ClearMeat();
    void UnlockSeaFoodAlbums(int fishId);
    int MaxBagCapacity() const { return dataMap.bagCapacity; }
    void AddBagCapacity();

    // ---- money and bait. Money and the week's earnings stop at the largest 32-bit value.
    int Money() const { return dataMap.money; }
    void AddMoney(int count);
    int Bait() const { return dataMap.bait; }
    void SetBait(int value);
    int BaitAds() const { return dataMap.baitAds; }
    void SetBaitAds(int value) { dataMap.baitAds = value; }
    void SetBaitTime();

    // ---- levels and depth
    int KnifeLevel() const { return dataMap.knifeLevel; }
    void SetKnifeLevel(int v) { dataMap.knifeLevel = v; }
    int HookLevel() const { return dataMap.hookLevel; }
    void SetHookLevel(int v) { dataMap.hookLevel = v; }
    int RodLevel() const { return dataMap.rodLevel; }
    void SetRodLevel(int v) { dataMap.rodLevel = v; }
    int MatLevel() const { return dataMap.matLevel; }
    void SetMatLevel(int v) { dataMap.matLevel = v; }
    int SinkerLevel() const { return dataMap.sinkerLevel; }
    void SetSinkerLevel(int v) { dataMap.sinkerLevel = v; }
    int LightLevel() const { return dataMap.lightLevel; }
    void SetLightLevel(int v) { dataMap.lightLevel = v; }
    // 0 or less stored means "the highest owned level"; reading then stores knifeLevel.
    int SelectKnifeLevel();
    void SetSelectKnifeLevel(int v) { dataMap.selectKnifeLevel = v; }
    int MaxDepth() const { return dataMap.maxDepth; }
    // Only raises the best depth, here and in the shared record's entry for this area.
    void SetMaxDepth(int depth);

    // ---- customers
    int CustId() const { return dataMap.custId; }
    void SetCustId(int v) { dataMap.custId = v; }
    int CustHunger() const { return dataMap.custHunger; }
    void SetCustHunger(int v) { dataMap.custHunger = v; }
    int CustMax() const { return dataMap.customerMaxIndex; }
    void SetCustMax(int v) { dataMap.customerMaxIndex = v; }
    // The sortId of this area's customer who has eaten its fill and is not paid yet, 0 for none. It is
    // kept beside the save, in the preferences, and committed at once: a save taken while the reward
    // shows holds the meat eaten and a hunger of 0, which alone reads as "a new customer".
    int CustRewardDue() const;
    void SetCustRewardDue(int sortId);

    // ---- collections and festivals. The festival records are null until a load creates them.
    std::vector<int>& StarsBoxs() { return dataMap.starBoxs; }
    std::vector<int>& Albums() { return dataMap.albums; }
    std::vector<int>& Prefect() { return dataMap.prefect; }
    tl::Buff& Buff() { return dataMap.buff; }
    tl::SpecialFish& SpecialFish() { return dataMap.special; }
    ActivityDuanWu* DuanWu() { return dataMap.duanWu ? &*dataMap.duanWu : nullptr; }
    ActivityLongMen* LongMen() { return dataMap.longMen ? &*dataMap.longMen : nullptr; }
    // False when the card was already collected.
    bool AddZiKa(int zikaId);
    void AddScale(int count);

    // ---- skins and areas, in the shared record
    int RoleId() const { return dataUnion.roleId; }
    void SetRoleId(int v) { dataUnion.roleId = v; }
    int ShipId() const { return dataUnion.shipId; }
    void SetShipId(int v) { dataUnion.shipId = v; }
    std::vector<int>& Roles() { return dataUnion.roles; }
    std::vector<int>& Ships() { return dataUnion.ships; }
    // The first entry with that id, or null. Valid until the next AddMap.
    MapValue* GetMap(int id);
    MapValue& AddMap(int id);

    // Today's and this week's key day (the latest Monday) as day texts.
    static std::string Today();
    static std::string WeekKeyDay();
    static std::string DayText(int year, int month, int day);

private:
    // The local save's text, setting a damaged file aside; empty when missing or damaged.
    std::string ReadLocal(const std::string& fileName);
    void RaiseRefresh();
    int DefBait() const;
    static inline int area_ = 0;
};

}  // namespace tl
