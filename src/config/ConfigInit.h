#pragma once
// ConfigInit: loads the configuration tables of one sea area and answers look-ups. A persistent
// component of the start scene: the first instance wins and survives scene changes, later copies
// destroy their node. Records are shared, so one kept from an earlier load stays valid.
//
// Level look-ups clamp the level into 1..max first; id look-ups are exact. A miss logs an error
// and gives nullptr. On an empty table MapCount and the Max...Level properties are 0. A table text
// that is missing logs an error and leaves that table empty; a key repeated in one table keeps the
// later row; cells a short row does not have read as empty.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/IConfig.h"
#include "config/ICustomerConfig.h"
#include "config/IFishConfig.h"
#include "config/IHookConfig.h"
#include "config/IHookMatConfig.h"
#include "config/IKnifeConfig.h"
#include "config/ILightConfig.h"
#include "config/IMapConfig.h"
#include "config/IPropConfig.h"
#include "config/IRodConfig.h"
#include "config/IRoleConfig.h"
#include "config/IShipConfig.h"
#include "config/ISinkerConfig.h"
#include "config/IStarRewardConfig.h"
#include "config/RowOrderMap.h"
#include "engine/core/Component.h"

namespace tl {

class ConfigInit : public Component {
    TL_COMPONENT_TYPE(ConfigInit)
public:
    template <class T>
    using Sorted = std::map<int, std::shared_ptr<const T>>;
    using TextSource = std::function<std::optional<std::string>(const std::string& path)>;

    static Ref<ConfigInit> Instance;
    // Where table texts come from; unset means the resource manager. Tools and tests may point it
    // elsewhere.
    static TextSource textSource;

    // The tables in loading order.
    static const std::vector<std::string>& TableNames();

    std::function<void()> callback;
    std::vector<std::string> defCfg{"MapConfig", "RoleConfig", "ShipConfig"};

    // Scene field: "defCfg".
    void Reflect(Reflector& r) override { r("defCfg", defCfg); }
    void Awake() override;
    void OnDestroy() override;

    // The sea area whose tables were loaded last (Init or LoadNow).
    int area = 0;

    // Loads the tables of sea area `area` over 14 frames, then calls `call`. The current area of the
    // game is the caller's to set (AreaManager).
    void Init(int area, std::function<void()> call);
    Routine LoadCfg();
    // Every table at once, for tools and tests: the same result as a finished LoadCfg.
    void LoadNow(int area);
    // Empties the table and fills it from `text` (nullopt: the text was not found).
    void ParseTable(const std::string& name, const std::optional<std::string>& text);

    // What a table's text does wrong by the reading rules, one line each, "row 4, column 6 (price): ..."
    // (rows count the header as 1, columns from 1): a line feed without its carriage return, a cell
    // the record reads as a number that holds none, a row shorter than its record, a Config setting
    // that names no field or does not convert. Empty for a sound text. The loader passes over a
    // downloaded table that has any (the shipped one is read instead); the content check lists them.
    static std::vector<std::string> TableProblems(const std::string& name, std::string_view text);

    // "csv/def/MapConfig" for a shared table, "csv/2/FishConfig_2" for a table of area 2.
    std::string TablePath(const std::string& name, int area) const;
    std::optional<std::string> LoadAssets(const std::string& name) const;

    const IConfig& GameConfig() const { return gameConfig; }
    IConfig& MutableGameConfig() { return gameConfig; }

    int MapCount() const;
    std::shared_ptr<const IMapConfig> GetMapConfigData(int index) const;
    const RowOrderMap<IFishConfig>& FishConfigs() const { return fishConfigs; }
    std::shared_ptr<const IFishConfig> GetFishConfigData(int id) const;
    int MaxCustomerSort() const;
    std::vector<std::shared_ptr<const ICustomerConfig>> GetCustomerConfigDataList() const;
    std::shared_ptr<const ICustomerConfig> GetCustomerConfigDataBySort(int sortId) const;
    const Sorted<IKnifeConfig>& KnifeConfigs() const { return knifeConfigs; }
    int MaxKnifeLevel() const { return MaxKey(knifeConfigs); }
    int MaxRodLevel() const { return MaxKey(rodConfigs); }
    int MaxHookLevel() const { return MaxKey(hookConfigs); }
    int MaxHookMatLevel() const { return MaxKey(hookMatConfigs); }
    int MaxSinkerLevel() const { return MaxKey(sinkerConfigs); }
    int MaxLightLevel() const { return MaxKey(lightConfigs); }
    std::shared_ptr<const IKnifeConfig> GetKnifeConfigData(int level) const;
    std::shared_ptr<const IRodConfig> GetRodConfigData(int level) const;
    std::shared_ptr<const IHookConfig> GetHookConfigData(int level) const;
    std::shared_ptr<const IHookMatConfig> GetHookMatConfigData(int level) const;
    std::shared_ptr<const ISinkerConfig> GetSinkerConfigData(int level) const;
    std::shared_ptr<const ILightConfig> GetLightConfigData(int level) const;
    const std::vector<std::shared_ptr<const IStarRewardConfig>>& StarRewardConfig() const {
        return starRewardConfigs;
    }
    std::shared_ptr<const IPropConfig> GetPropConfigData(int id) const;
    const RowOrderMap<IRoleConfig>& RoleConfigs() const { return roleConfigs; }
    const RowOrderMap<IShipConfig>& ShipConfigs() const { return shipConfigs; }
    std::shared_ptr<const IRoleConfig> GetRoleConfigData(int id) const;
    std::shared_ptr<const IShipConfig> GetShipConfigData(int id) const;

    static int StringToInt(std::string_view text);
    static float StringToFloat(std::string_view text);
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

    IConfig gameConfig;
    RowOrderMap<IFishConfig> fishConfigs;
    Sorted<IMapConfig> mapConfigs;
    Sorted<ICustomerConfig> customerConfigs;
    Sorted<IKnifeConfig> knifeConfigs;
    Sorted<IRodConfig> rodConfigs;
    Sorted<IHookConfig> hookConfigs;
    Sorted<IHookMatConfig> hookMatConfigs;
    Sorted<ISinkerConfig> sinkerConfigs;
    Sorted<ILightConfig> lightConfigs;
    RowOrderMap<IPropConfig> propConfigs;
    RowOrderMap<IRoleConfig> roleConfigs;
    RowOrderMap<IShipConfig> shipConfigs;
    std::vector<std::shared_ptr<const IStarRewardConfig>> starRewardConfigs;

private:
    template <class T>
    static int MaxKey(const Sorted<T>& table) {
        return table.empty() ? 0 : table.rbegin()->first;
    }
    void LoadOne(const std::string& name);
};

}  // namespace tl
