/*
 * Runs the map screen: picks an area, unlocks it by depth or by a rewarded advertisement, and
 * starts the journey there. Show takes the current area as nowIndex, then Init wires the items and
 * ends in ClickMap, which is also what a tap on an item calls. ClickMap moves the ship, marks the
 * selection and decides between the go button, the advertisement button and the lock text.
 * ClickAds and ClickGo then act on nowIndex. Unlocked areas are records in GameData, while the
 * tutorial flag and the day's visited areas are kept in DataCenter.
 */
#include "screens/MapView.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "config/ConfigInit.h"
#include "core/AreaManager.h"
#include "data/DataCenter.h"
#include "data/GameData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "frame/SoundManager.h"
#include "frame/Tips.h"
#include "localization/LocalInit.h"
#include "platform/AdsBridge.h"
#include "platform/RewardAdPoint.h"
#include "screens/LoadingView.h"
#include "screens/MapItem.h"

namespace tl {

TL_REGISTER_COMPONENT(MapView);
TL_REGISTER_METHOD(MapView, ClickClose);
TL_REGISTER_METHOD(MapView, ClickGo);
TL_REGISTER_METHOD(MapView, ClickAds);
TL_REGISTER_METHOD(MapView, Hide);

Ref<MapView> MapView::Instance;

void MapView::Reflect(Reflector& r) {
    ViewBase::Reflect(r);
    r("items", items);
    r("btnAds", btnAds);
    r("btnGo", btnGo);
    r("txtLock", txtLock);
    r("ship", ship);
    r("tutorialKey", tutorialKey);
}

void MapView::Awake() {
    ViewBase::Awake();
    Instance = this;
}

void MapView::OnDestroy() {
    if (Instance == this) Instance.Reset();
    ViewBase::OnDestroy();
}

void MapView::Start() { CheckDateReset(); }

bool MapView::OnBack() {
    ClickClose();
    return true;
}

// Runs once from Start, so isFirstOpenMap is ready before CheckLocked uses it up. A tutorialKey
// that was never stored reads as 0 and counts as a first visit.
void MapView::CheckDateReset() {
    auto& prefs = DataCenter::Instance();
    isFirstOpenMap = prefs.GetInt(tutorialKey, 0) == 0;
    DateTime now = Clock::LocalNow();
    // Zero padding gives each date one fixed form: 7 March 2025 becomes "20250307". Only equality
    // is tested, so a clock set back also starts a new day and empties the visited list.
    std::string today = fmt::format("{:04}{:02}{:02}", now.year, now.month, now.day);
    if (prefs.GetString(LAST_DATE_KEY) != today) {
        prefs.DeleteKey(DAILY_MAPS_KEY);
        prefs.SetString(LAST_DATE_KEY, today);
        prefs.PrefsSave();
    }
}

void MapView::Show() {
    nowIndex = AreaManager::CurrentArea();
    AnimPopupShow();
    Init();
}

void MapView::Hide() {
    // The selection pulses for ever; a closed map stops it so an idle dock draws nothing new.
    Ref<MapView> self(this);
    AnimPopupHide([self] {
        // The closing animation ends later, when the screen may already be gone.
        if (!self) return;
        for (auto& item : self->items)
            if (item) item->SetSelect(false);
    });
}

void MapView::ClickClose() {
    // A second tap or back press while the content is not showing neither repeats the sound nor
    // restarts the closing animation.
    if (!contentShowing()) return;
    SoundManager::Play("UIClick");
    Hide();
}

void MapView::Init() {
    auto* config = ConfigInit::Instance.get();
    if (!config) return;
    bool chinese = LocalInit::Instance && LocalInit::Instance->IsChinese();
    for (int index = 0; index <= config->MapCount() && index < static_cast<int>(items.size()); ++index) {
        auto& item = items[index];
        if (!item) continue;
        auto row = config->GetMapConfigData(index);
        Ref<MapView> self(this);
        // The callback keeps a share of the row, so the row outlives this loop, and it tests self
        // because the item may be tapped after the screen has gone.
        item->clickAction = [self, row] {
            if (self && row) self->ClickMap(row);
        };
        CheckLocked(index);
        if (row) item->SetName(chinese ? row->nameCN : row->name);
    }
    // Selects nowIndex without the ship's glide, once the locks above have been refreshed.
    ClickMap(nullptr);
    SoundManager::Play("Worldmap");
}

// Names the area whose depth counts, not the one being unlocked. If that row is not found the name
// is left empty and the condition is still shown.
std::string MapView::LockText(const IMapConfig& row, bool chinese) {
    auto* config = ConfigInit::Instance.get();
    auto unite = config ? config->GetMapConfigData(row.uniteMap) : nullptr;
    std::string name = unite ? (chinese ? unite->nameCN : unite->name) : "";
    return chinese ? fmt::format("{0} 深度达到 {1} 米解锁", name, row.condition)
                   : fmt::format("{0} Deapth reaches {1} m", name, row.condition);
}

void MapView::CheckLocked(int index) {
    if (index < 0 || index >= static_cast<int>(items.size()) || !items[index]) return;
    auto& data = GameData::Single();
    auto& item = items[index];
    // Read before AddMap below, so an area unlocked by this very call still gets its badge; the
    // next call finds the record and removes it. Area 0 never gets one.
    bool hadRecord = data.GetMap(index) != nullptr;
    item->SetLocked(!hadRecord);
    if (!hadRecord) {
        auto* config = ConfigInit::Instance.get();
        auto row = config ? config->GetMapConfigData(index) : nullptr;
        MapValue* unite = row ? data.GetMap(row->uniteMap) : nullptr;
        // Reaching the condition exactly is enough: with a condition of 500, a best depth of 500
        // unlocks and 499 does not. The record is saved at once, so the unlock does not depend on
        // the depth being compared again.
        if (row && unite && unite->maxDepth >= row->condition) {
            item->SetLocked(false);
            data.AddMap(index);
            data.SaveUnion();
        }
    }
    item->SetExclamation(!hadRecord && index != 0);
    item->SetTutHand(false);
    // The pointer is shown once: the flag is cleared and stored as soon as it appears, whether or
    // not the player taps the item. Any later call for this entry hides it through the line above.
    if (index == kTutorialEntry && isFirstOpenMap) {
        item->SetTutHand(true);
        isFirstOpenMap = false;
        DataCenter::Instance().SetInt(tutorialKey, 1);
        DataCenter::Instance().PrefsSave();
    }
}

void MapView::ClickMap(std::shared_ptr<const IMapConfig> map) {
    auto* config = ConfigInit::Instance.get();
    if (!config) return;
    // Noted before the fallback fills map in, because afterwards a tap and a plain refresh look
    // the same.
    bool moving = map != nullptr;
    if (!map) map = config->GetMapConfigData(nowIndex);
    if (!map) return;
    int index = map->index;
    if (index < 0 || index >= static_cast<int>(items.size()) || !items[index]) return;
    if (ship) {
        // The ship stops beside the island: for an item at (200, 100) it goes to (250, 50).
        glm::vec3 at = items[index]->node()->localPosition() + glm::vec3(50, -50, 0);
        // A quick second tap must end the first glide, or two tweens would pull the ship to
        // different places.
        Tween::KillAll(ship.get());
        if (moving)
            tween::LocalMove(ship.get(), at, kShipMoveTime).SetEase(Ease::Linear).SetUnscaled();
        else
            ship->SetLocalPosition(at);
    }
    nowIndex = index;
    items[index]->SetTutHand(false);
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]) items[i]->SetSelect(static_cast<int>(i) == nowIndex);
    nlohmann::ordered_json j = {{"index", map->index},       {"lockType", map->lockType},
                                {"uniteMap", map->uniteMap}, {"condition", map->condition},
                                {"name", map->name},         {"nameCN", map->nameCN}};
    LogInfo("点击了地图：" + j.dump());
    // Has to come before the choice of buttons: it may add the record for this area, and the
    // branch below then offers the journey instead of the advertisement.
    CheckLocked(nowIndex);
    bool chinese = LocalInit::Instance && LocalInit::Instance->IsChinese();
    if (nowIndex == AreaManager::CurrentArea()) {
        if (btnGo) btnGo->SetActive(false);
        if (btnAds) btnAds->SetActive(false);
        if (txtLock) txtLock->SetText(LocalInit::Text("currentsea"));
    } else if (GameData::Single().GetMap(nowIndex)) {
        if (btnGo) btnGo->SetActive(true);
        if (btnAds) btnAds->SetActive(false);
        if (txtLock) txtLock->SetText("");
    } else {
        if (btnGo) btnGo->SetActive(false);
        if (btnAds) btnAds->SetActive(true);
        if (txtLock) txtLock->SetText(LockText(*map, chinese));
    }
}

void MapView::ClickAds() {
    Ref<MapView> self(this);
    // The selection can change before the reward arrives, so the area asked for is fixed here.
    int index = nowIndex;
    AdsBridge::Instance().ShowReward(
        AdKeys::key1,
        [self, index] {
            // The unlock is recorded and saved before self is tested, so the player keeps the
            // reward even if the map has gone by then.
            GameData::Single().AddMap(index);
            GameData::Single().SaveUnion();
            SoundManager::Play("Perfect");
            Tips::Show(LocalInit::Text("adseaunlocked"));
            if (!self) return;
            if (index < static_cast<int>(self->items.size()) && self->items[index])
                self->items[index]->SetLocked(false);
            // The buttons and lock text belong to the selected area, so they are left alone if the
            // player has since chosen another one.
            if (self->nowIndex != index) return;
            if (self->btnGo) self->btnGo->SetActive(true);
            if (self->btnAds) self->btnAds->SetActive(false);
            if (self->txtLock) self->txtLock->SetText("");
        },
        nullptr, PointName(RewardAdPoint::解锁地图));
}

void MapView::ClickGo() {
    // One journey at a time: the button is gone once the loading screen covers the map.
    if (btnGo) btnGo->SetActive(false);
    SoundManager::Play("UIClick");
    if (auto* loading = LoadingView::Instance.get()) loading->ShowWithAlpha(nowIndex);
    // Progress is saved before Travel switches the area. The wait in Travel uses real time, so a
    // paused or slowed game clock does not hold it up.
    GameData::Single().SaveUnion();
    GameData::Single().SaveData();
    StartRoutine(Travel(nowIndex));
}

Routine MapView::Travel(int area) {
    co_await WaitRealtime(kTravelDelay);
    auto* config = ConfigInit::Instance.get();
    if (!config) co_return;
    // The map is destroyed with the scene it leaves; the callback needs nothing of it.
    config->Init(area, [area] {
        // The area is switched before GetGameData, which is passed no area of its own. The visit
        // is counted only here, once the tables are ready, so a tap on the go button alone does
        // not count.
        AreaManager::SetCurrentArea(area);
        AreaManager::Single().GetGameData("");
        HandleMapVisit("海域" + std::to_string(area));
    });
}

// Splits the stored text at semicolons and drops empty pieces: "a;;b" gives a and b, and an empty
// text gives an empty set.
std::set<std::string> MapView::LoadMapSet(const std::string& key) {
    std::set<std::string> out;
    std::string text = DataCenter::Instance().GetString(key);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) out.insert(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// Writes the names in the set's sorted order with a semicolon between them. A name must not
// contain one, or LoadMapSet would read it back as two.
void MapView::SaveMapSet(const std::string& key, const std::set<std::string>& set) {
    std::string text;
    for (auto& s : set) text += (text.empty() ? "" : ";") + s;
    DataCenter::Instance().SetString(key, text);
    DataCenter::Instance().PrefsSave();
}

// The list is not checked against the date here; it is emptied by CheckDateReset when a map screen
// starts on a new day.
void MapView::HandleMapVisit(const std::string& mapName) {
    auto set = LoadMapSet(DAILY_MAPS_KEY);
    if (set.count(mapName)) {
        LogInfo("今日再次前往" + mapName + "，播放插屏广告");
        AdsBridge::Instance().ShowInterstitial(AdKeys::key1);
        return;
    }
    set.insert(mapName);
    SaveMapSet(DAILY_MAPS_KEY, set);
}

}  // namespace tl
