#pragma once
// MapView: the sea map. An area unlocks when the best depth in the area named by its row reaches the
// row's condition, or at once after a rewarded advertisement. Travelling saves, reloads the chosen
// area's tables and enters it; the first journey to an area each day shows no interstitial, every
// later one that day does.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "frame/ViewBase.h"

namespace tl {

class Label;
class MapItem;
struct IMapConfig;

class MapView : public ViewBase {
    TL_COMPONENT_TYPE(MapView)
public:
    static constexpr const char* DAILY_MAPS_KEY = "DailyVisitedMaps";
    static constexpr const char* LAST_DATE_KEY = "LastVisitDate";
    static constexpr float kShipMoveTime = 0.6f, kTravelDelay = 0.5f;
    static constexpr int kTutorialEntry = 2;

    static Ref<MapView> Instance;

    std::vector<Ref<MapItem>> items;
    Ref<Node> btnAds, btnGo;
    Ref<Label> txtLock;
    Ref<Node> ship;
    std::string tutorialKey = "tutorial_map";
    bool isFirstOpenMap = false;
    int nowIndex = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool OnBack() override;
    void Reflect(Reflector& r) override;

    void Show() override;
    void Hide() override;
    void Init();
    void CheckDateReset();
    void CheckLocked(int index);
    // nullptr: the current selection (nowIndex), the ship placed at once.
    void ClickMap(std::shared_ptr<const IMapConfig> map);
    void ClickClose();
    void ClickGo();
    void ClickAds();
    // Records a journey to mapName ("海域" + index); a second one on the same day plays an interstitial.
    static void HandleMapVisit(const std::string& mapName);
    static std::set<std::string> LoadMapSet(const std::string& key);
    static void SaveMapSet(const std::string& key, const std::set<std::string>& set);
    // "{0} 深度达到 {1} 米解锁" naming the area whose depth unlocks the row.
    static std::string LockText(const IMapConfig& row, bool chinese);

private:
    Routine Travel(int area);
};

}  // namespace tl
