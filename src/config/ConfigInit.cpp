/*
 * Turns table texts into shared records and answers look-ups on them. A load walks TableNames in
 * order: each name becomes a path, the text comes from textSource or the resource manager, and
 * ParseTable rebuilds the matching container from its rows. Look-ups of a single row then go
 * through Exact or Clamped, which log a miss. TableProblems runs the same parser on a scratch
 * instance, so a text is judged by the rules that will read it. The save records reach the live
 * tables through Instance, which Awake sets and OnDestroy clears.
 */
#include "config/ConfigInit.h"

#include <algorithm>

#include "data/GameTables.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "frame/ResourceManager.h"
#include "frame/TableText.h"

namespace tl {

TL_REGISTER_COMPONENT(ConfigInit);

Ref<ConfigInit> ConfigInit::Instance;
ConfigInit::TextSource ConfigInit::textSource;

namespace {

// The save records' view of the tables: the loaded instance's look-ups, as they are.
class LoadedTables final : public GameTables {
public:
    int DefBait() const override { return Tables().GameConfig().defBait; }
    int MapCount() const override { return Tables().MapCount(); }
    bool MapOpenFromStart(int index) const override {
        // A map without a row counts as not open, and the look-up logs an error for it.
        auto row = Tables().GetMapConfigData(index);
        return row && row->lockType == 0;
    }
    bool HasFishRows() const override { return !Tables().FishConfigs().empty(); }
    // Asks the container directly, since GetFishConfigData would log an error for an id that is
    // absent.
    bool HasFish(int id) const override { return Tables().FishConfigs().Contains(id); }
    std::vector<int> FishOfType(int type) const override {
        std::vector<int> ids;
        for (auto& [id, row] : Tables().FishConfigs())
            if (row->type == type) ids.push_back(id);
        return ids;
    }
    std::optional<float> RoleBuff(int id) const override {
        // A missing role gives nullopt, not 0, so the caller can tell it from a role whose buff is
        // 0.
        auto row = Tables().GetRoleConfigData(id);
        return row ? std::optional<float>(row->buff) : std::nullopt;
    }
    std::optional<float> ShipBuff(int id) const override {
        auto row = Tables().GetShipConfigData(id);
        return row ? std::optional<float>(row->buff) : std::nullopt;
    }

private:
    // Instance is dereferenced without a check. CurrentTables hands this object out only while an
    // instance exists, so fetch the pointer anew instead of keeping it past the instance's end.
    static const ConfigInit& Tables() { return *ConfigInit::Instance; }
};

// One stateless object serves whichever instance is current. A non-null result says only that an
// instance exists: before its first load the tables are still empty.
const GameTables* CurrentTables() {
    static const LoadedTables tables;
    return ConfigInit::Instance ? &tables : nullptr;
}

// Set before main(): whenever an instance exists, the save records see its tables.
[[maybe_unused]] const bool tablesProvided = (GameTables::current = &CurrentTables, true);

// A table from a package that breaks the reading rules is passed over for the shipped one.
std::optional<std::string> ResourceText(const std::string& path, const std::string& name) {
    // The check answers with an empty string for a sound text and otherwise with the first
    // problem. `name` is captured by value, so the check does not depend on the caller's string.
    return ResourceManager::Single().LoadTextAsset(path, [name](std::string_view text) {
        auto problems = ConfigInit::TableProblems(name, text);
        return problems.empty() ? std::string() : problems.front();
    });
}

// Replaces only the first "{0}", and a text without one comes back unchanged. "没有找到{0}的道具" with 7
// gives "没有找到7的道具".
std::string Fill(std::string_view text, int value) {
    std::string s(text);
    auto at = s.find("{0}");
    if (at != std::string::npos) s.replace(at, 3, std::to_string(value));
    return s;
}

template <class T>
std::shared_ptr<const T> Exact(const std::map<int, std::shared_ptr<const T>>& table, int key,
                               const char* error) {
    auto it = table.find(key);
    if (it != table.end()) return it->second;
    LogError(Fill(error, key));
    return nullptr;
}

// With levels 1 to 5, level 0 reads row 1 and level 9 reads row 5. The lower bound is applied
// first, so on an empty table the level ends at 0 and Exact logs the miss. A gap between existing
// levels is not bridged and is also a miss.
template <class T>
std::shared_ptr<const T> Clamped(const std::map<int, std::shared_ptr<const T>>& table, int level,
                                 const char* error) {
    int max = table.empty() ? 0 : table.rbegin()->first;
    if (level <= 0) level = 1;
    if (level > max) level = max;
    return Exact(table, level, error);
}

template <class T>
std::shared_ptr<const T> Exact(const RowOrderMap<T>& table, int key, const char* error) {
    auto found = table.Find(key);
    if (!found) LogError(Fill(error, key));
    return found;
}

// Adds to the table without emptying it, so callers clear it first. Each row gets a new record,
// and a repeated key only replaces the table's pointer: whoever holds the earlier record keeps it
// unchanged.
template <class T, class Key>
void Fill(std::map<int, std::shared_ptr<const T>>& table, const std::vector<TableRow>& rows, Key key) {
    for (auto& row : rows) {
        auto record = std::make_shared<T>();
        record->Read(row);
        // std::move is only a cast here. The key is read before the assignment takes the record
        // over.
        table[key(*record)] = std::move(record);
    }
}

template <class T, class Key>
void Fill(RowOrderMap<T>& table, const std::vector<TableRow>& rows, Key key) {
    for (auto& row : rows) {
        auto record = std::make_shared<T>();
        record->Read(row);
        // The key is taken before the call because arguments are evaluated in no fixed order: a
        // record moved first could leave `key` with a null pointer.
        int k = key(*record);
        table.Set(k, std::move(record));
    }
}

}  // namespace

// A name added here also needs a branch in ParseTable, or its load ends in the unknown table
// error. The list is static, so the reference LoadCfg holds across frames stays valid.
const std::vector<std::string>& ConfigInit::TableNames() {
    static const std::vector<std::string> names{
        "Config",       "MapConfig",   "FishConfig",    "CustomerConfig",   "KnifeConfig",
        "RodConfig",    "HookConfig",  "HookMatConfig", "StarRewardConfig", "PropConfig",
        "SinkerConfig", "LightConfig", "RoleConfig",    "ShipConfig"};
    return names;
}

void ConfigInit::Awake() {
    // A later copy removes its whole node, with the other components on it, and leaves Instance as
    // it was.
    if (Instance && Instance.get() != this) {
        Destroy(node());
        return;
    }
    Instance = this;
    // Only a root node is kept across scenes; under a parent, the component shares that parent's
    // life.
    if (node() && !node()->parent()) SceneManager::DontDestroyOnLoad(node());
}

void ConfigInit::OnDestroy() {
    // The copies that Awake turns away pass through here too and must not clear the first
    // instance.
    if (Instance.get() == this) Instance.Reset();
}

std::string ConfigInit::TablePath(const std::string& name, int area) const {
    bool shared = std::find(defCfg.begin(), defCfg.end(), name) != defCfg.end();
    std::string a = std::to_string(area);
    return "csv/" + (shared ? std::string("def") : a) + "/" + (shared ? name : name + "_" + a);
}

std::optional<std::string> ConfigInit::LoadAssets(const std::string& name) const {
    std::string path = TablePath(name, area);
    // Texts from textSource skip the TableProblems check and are parsed as they come, faults
    // included.
    if (textSource) return textSource(path);
    return ResourceText(path, name);
}

std::vector<std::string> ConfigInit::TableProblems(const std::string& name, std::string_view text) {
    std::vector<std::string> out;
    auto header = TableText::Cells(TableText::Lines(text).front());
    // Columns count from 0 here and from 1 in the message, so index 5 is shown as column 6. The
    // header's name is added only if that column has one.
    auto at = [&](int line, size_t column) {
        std::string s = "row " + std::to_string(line) + ", column " + std::to_string(column + 1);
        if (column < header.size() && !header[column].empty()) s += " (" + header[column] + ")";
        return s + ": ";
    };
    for (auto& p : TableText::BareLineFeeds(text))
        out.push_back(at(p.line, p.column) +
                      "a line feed without its carriage return runs two rows together");
    // A separate instance takes the parsed rows, so checking a text leaves the loaded tables
    // alone. It never becomes Instance, as only Awake does that.
    ConfigInit scratch;
    // Must be in place before the parse, because its notes on bad cells are gathered while the
    // records read their rows.
    CellWatch watch;
    {
        // Parsing logs errors of its own. They are captured for this block only, since the
        // findings are returned to the caller instead.
        LogCapture quiet;
        scratch.ParseTable(name, std::string(text));
    }
    for (auto& n : watch.notes) {
        if (n.pastEnd)
            out.push_back(at(n.line, n.column) + "missing, the row ends before the cells its record reads");
        else
            out.push_back(at(n.line, n.column) + "\"" + n.text + "\" is not a number");
    }
    // ParseTable merely logs a setting it cannot use, so the settings are tried again on a spare
    // record to get them into the list. Rows with an empty name or value are left out, just as the
    // loader skips them.
    if (name == "Config") {
        IConfig probe;
        for (auto& row : TableText::Rows(text))
            if (!row.Text(0).empty() && !row.Text(1).empty() && !probe.Set(row.Text(0), row.Text(1)))
                out.push_back(at(row.line(), 0) + "setting " + row.Text(0) + "=" + row.Text(1) +
                              " names no field or does not convert");
    }
    return out;
}

void ConfigInit::ParseTable(const std::string& name, const std::optional<std::string>& text) {
    // The load goes on with an empty text. Rows of the area loaded before are therefore dropped,
    // while gameConfig, which is never emptied, keeps its values.
    if (!text) LogError("没有找到配置表：" + TablePath(name, area));
    auto rows = TableText::Rows(text.value_or(std::string()));
    if (name == "Config") {
        // Settings are applied over what is there; the record is never emptied.
        for (auto& row : rows) {
            // An empty value means "leave as is", so a table cannot set a field to the empty
            // string.
            if (row.Text(0).empty() || row.Text(1).empty()) continue;
            if (!gameConfig.Set(row.Text(0), row.Text(1)))
                LogWarning("配置项无法使用：" + row.Text(0) + "=" + row.Text(1));
        }
    } else if (name == "MapConfig") {
        // Each table is cleared before it is filled, as Fill only adds or replaces. Going from an
        // area with maps 1 to 10 to one with 1 to 6 would otherwise keep 7 to 10.
        mapConfigs.clear();
        Fill(mapConfigs, rows, [](const IMapConfig& r) { return r.index; });
    } else if (name == "FishConfig") {
        fishConfigs.clear();
        Fill(fishConfigs, rows, [](const IFishConfig& r) { return r.id; });
    } else if (name == "CustomerConfig") {
        customerConfigs.clear();
        // Keyed by sortId, the number that GetCustomerConfigDataBySort clamps and looks up.
        Fill(customerConfigs, rows, [](const ICustomerConfig& r) { return r.sortId; });
    } else if (name == "KnifeConfig") {
        knifeConfigs.clear();
        Fill(knifeConfigs, rows, [](const IKnifeConfig& r) { return r.level; });
    } else if (name == "RodConfig") {
        rodConfigs.clear();
        Fill(rodConfigs, rows, [](const IRodConfig& r) { return r.level; });
    } else if (name == "HookConfig") {
        hookConfigs.clear();
        Fill(hookConfigs, rows, [](const IHookConfig& r) { return r.level; });
    } else if (name == "HookMatConfig") {
        hookMatConfigs.clear();
        Fill(hookMatConfigs, rows, [](const IHookMatConfig& r) { return r.level; });
    } else if (name == "StarRewardConfig") {
        starRewardConfigs.clear();
        // These rows have no key: the list keeps every one in the order of the text, repeats
        // included.
        for (auto& row : rows) {
            auto record = std::make_shared<IStarRewardConfig>();
            record->Read(row);
            starRewardConfigs.push_back(std::move(record));
        }
    } else if (name == "PropConfig") {
        propConfigs.clear();
        Fill(propConfigs, rows, [](const IPropConfig& r) { return r.id; });
    } else if (name == "SinkerConfig") {
        sinkerConfigs.clear();
        Fill(sinkerConfigs, rows, [](const ISinkerConfig& r) { return r.level; });
    } else if (name == "LightConfig") {
        lightConfigs.clear();
        Fill(lightConfigs, rows, [](const ILightConfig& r) { return r.level; });
    } else if (name == "RoleConfig") {
        roleConfigs.clear();
        Fill(roleConfigs, rows, [](const IRoleConfig& r) { return r.id; });
    } else if (name == "ShipConfig") {
        shipConfigs.clear();
        Fill(shipConfigs, rows, [](const IShipConfig& r) { return r.id; });
    } else {
        // The name matched no branch, so no table has changed.
        LogError("未知的配置表：" + name);
    }
}

void ConfigInit::LoadOne(const std::string& name) { ParseTable(name, LoadAssets(name)); }

void ConfigInit::Init(int area, std::function<void()> call) {
    LogInfo("开始加载配置文件");
    // Set before the routine starts, because LoadAssets builds every path from this member.
    this->area = area;
    callback = std::move(call);
    StartRoutine(LoadCfg());
}

Routine ConfigInit::LoadCfg() {
    // One table per frame so the start screen keeps drawing its progress.
    const auto& names = TableNames();
    // Stops one short of the end, as the last table is loaded after the loop without a frame's
    // wait of its own: 14 names give 13 waits here.
    for (size_t i = 0; i + 1 < names.size(); ++i) {
        LoadOne(names[i]);
        co_await EndOfFrame();
    }
    LoadOne(names.back());
    co_await Wait(0.1);
    LogInfo("配置表初始化完成！");
    // Runs only after the last table is in, so the caller may use every look-up from here on. An
    // empty callback is allowed.
    if (callback) callback();
}

// Neither waits for frames nor calls `callback`; the tables are ready when it returns.
void ConfigInit::LoadNow(int area) {
    this->area = area;
    for (auto& name : TableNames()) LoadOne(name);
}

// The highest index, not the number of rows: maps 1, 2 and 5 give 5, and asking for map 3 is then
// a miss.
int ConfigInit::MapCount() const { return mapConfigs.empty() ? 0 : mapConfigs.rbegin()->first; }

std::shared_ptr<const IMapConfig> ConfigInit::GetMapConfigData(int index) const {
    return Exact(mapConfigs, index, "没有找到索引为{0}的地图数据");
}

std::shared_ptr<const IFishConfig> ConfigInit::GetFishConfigData(int id) const {
    return Exact(fishConfigs, id, "没有找到id为{0}的鱼数据");
}

int ConfigInit::MaxCustomerSort() const { return MaxKey(customerConfigs); }

// Ascending by sortId, whatever the order of the rows in the text. The list is a copy, but the
// records in it are shared with the table.
std::vector<std::shared_ptr<const ICustomerConfig>> ConfigInit::GetCustomerConfigDataList() const {
    std::vector<std::shared_ptr<const ICustomerConfig>> out;
    for (auto& [sort, row] : customerConfigs) out.push_back(row);
    return out;
}

// A sortId past the end gives the last customer: with a highest sortId of 20, asking for 25
// returns row 20.
std::shared_ptr<const ICustomerConfig> ConfigInit::GetCustomerConfigDataBySort(int sortId) const {
    return Clamped(customerConfigs, sortId, "没有找到sortId为{0}的顾客数据");
}

// Asking for the level after the highest returns the highest row again, not nullptr. Compare with
// MaxKnifeLevel to learn whether there is a next level; the other level look-ups below behave
// alike.
std::shared_ptr<const IKnifeConfig> ConfigInit::GetKnifeConfigData(int level) const {
    return Clamped(knifeConfigs, level, "没有找到等级为{0}的刀");
}
std::shared_ptr<const IRodConfig> ConfigInit::GetRodConfigData(int level) const {
    return Clamped(rodConfigs, level, "没有找到等级为{0}的鱼竿");
}
std::shared_ptr<const IHookConfig> ConfigInit::GetHookConfigData(int level) const {
    return Clamped(hookConfigs, level, "没有找到等级为{0}的鱼钩");
}
std::shared_ptr<const IHookMatConfig> ConfigInit::GetHookMatConfigData(int level) const {
    return Clamped(hookMatConfigs, level, "没有找到等级为{0}的鱼钩材质");
}
std::shared_ptr<const ISinkerConfig> ConfigInit::GetSinkerConfigData(int level) const {
    return Clamped(sinkerConfigs, level, "没有找到等级为{0}的鱼坠");
}
std::shared_ptr<const ILightConfig> ConfigInit::GetLightConfigData(int level) const {
    return Clamped(lightConfigs, level, "没有找到等级为{0}的照明");
}

// Ids are not clamped, since a neighbouring id is a different item and not a lower or higher step
// of the same one.
std::shared_ptr<const IPropConfig> ConfigInit::GetPropConfigData(int id) const {
    return Exact(propConfigs, id, "没有找到{0}的道具");
}
std::shared_ptr<const IRoleConfig> ConfigInit::GetRoleConfigData(int id) const {
    return Exact(roleConfigs, id, "没有找到id为{0}的角色");
}
std::shared_ptr<const IShipConfig> ConfigInit::GetShipConfigData(int id) const {
    return Exact(shipConfigs, id, "没有找到id为{0}的船");
}

int ConfigInit::StringToInt(std::string_view text) { return TableText::StringToInt(text); }
float ConfigInit::StringToFloat(std::string_view text) { return TableText::StringToFloat(text); }

}  // namespace tl
