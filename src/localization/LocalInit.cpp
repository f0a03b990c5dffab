/*
 * Chooses the game's language, loads the table of translated texts and tells registered callbacks
 * when to redraw. Init settles the language from the command line, the saved preference or the
 * device, reads the table into one map per column, and matches the language to an entry of `cfgs`.
 * Texts are then found by language name and normalised key. A later switch sets `language` and
 * calls Refresh, which matches again, saves and notifies. One live instance serves the static Text
 * and the lookup hook used by lower layers.
 */
#include "localization/LocalInit.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "data/DataCenter.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/crypto/Base64.h"
#include "frame/LangText.h"
#include "frame/TableText.h"
#include "localization/Language.h"

namespace tl {

TL_REGISTER_COMPONENT(LocalInit);

Ref<LocalInit> LocalInit::Instance;
// When set, supplies the table's text instead of the asset store.
LocalInit::TextSource LocalInit::textSource;

namespace {

// The casts matter because isspace is undefined for negative char values, which UTF-8 bytes can
// be.
std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

}  // namespace

// Defaults for a scene that gives no `cfgs`. The first number of each list is the one the game
// really uses: all three Chinese numbers end up as ChineseSimplified in SetLanguageItem.
LocalInit::LocalInit() {
    cfgs = {{"简体中文",
             {Language::ChineseSimplified, Language::Chinese, Language::ChineseTraditional},
             "",
             "",
             ""},
            {"English", {Language::English}, "", "", ""}};
}

void LocalInit::Reflect(Reflector& r) {
    r("cfgs", cfgs);
    r("language", language);
}

// Reads one entry and stops at the first bad field, leaving the fields already read in place.
// Fields absent from the object keep their value, while a "languages" array replaces the old list.
// Languages may be given as a number from 0 to 43 or as an exact name.
void FieldIO<LocalInit::LanguageItem>::Read(const Json& j, LocalInit::LanguageItem& v, LoadContext& ctx) {
    if (!j.is_object())
        return ctx.Error("expected a language item object, got " + std::string(j.type_name()));
    for (auto& [key, value] : j.items()) {
        if (key == "languages") {
            if (!value.is_array()) return ctx.Error("languages: expected an array");
            v.languages.clear();
            for (auto& l : value) {
                std::optional<int> id;
                if (l.is_number_integer())
                    id = l.get<int>();
                else if (l.is_string())
                    id = Language::Parse(l.get<std::string>());
                if (!id || *id < 0 || *id >= Language::Count)
                    return ctx.Error("languages: unknown language " + l.dump());
                v.languages.push_back(*id);
            }
        } else if (key == "showName" || key == "tmp_Font" || key == "font" || key == "flag") {
            if (!value.is_string()) return ctx.Error(key + ": expected a string");
            std::string& field = key == "showName"   ? v.showName
                                 : key == "tmp_Font" ? v.tmp_Font
                                 : key == "font"     ? v.font
                                                     : v.flag;
            field = value.get<std::string>();
        } else {
            return ctx.Error("unknown language item field " + key);
        }
    }
}

// Languages are written as names, one of the two forms Read accepts.
void FieldIO<LocalInit::LanguageItem>::Write(Json& j, const LocalInit::LanguageItem& v) {
    Json names = Json::array();
    for (int l : v.languages) names.push_back(Language::Name(l));
    j = Json{{"showName", v.showName},
             {"languages", names},
             {"tmp_Font", v.tmp_Font},
             {"font", v.font},
             {"flag", v.flag}};
}

void LocalInit::Awake() {
    // A second instance removes its whole node and leaves the first, with its loaded texts and
    // callbacks, in charge.
    if (Instance && Instance.get() != this) {
        Destroy(node());
        return;
    }
    Instance = this;
    // Code below the languages (save alerts, cloud dialogs) asks for its texts through this.
    LangText::lookup = [](std::string_view key) {
        return Instance && Instance->inited ? Instance->Get(key) : std::string();
    };
    // Only a root node is kept across scene changes here; under a parent the node shares the
    // parent's fate.
    if (node() && !node()->parent()) SceneManager::DontDestroyOnLoad(node());
}

void LocalInit::OnDestroy() {
    // The duplicate that Awake destroys also comes through here and must not reset the reference
    // to the first.
    if (Instance.get() == this) Instance.Reset();
}

// The order counts: the language must be known before LoadData matches it to an entry, and
// `inited` must be set before the callbacks run, since Get refuses until then. Resetting the index
// lets SetLanguageItem fall back to the first entry. The preference is not saved here.
void LocalInit::Init(std::function<void()> action) {
    languageIndex = -1;
    initBack = std::move(action);
    LoadLanguage();
    LoadData();
    inited = true;
    NotifyRefresh();
    if (initBack) initBack();
}

// A valid command-line language wins over the saved one. With nothing saved, the device's name is
// the default; a saved name that does not parse also ends at the device language.
void LocalInit::LoadLanguage() {
    int device = Language::Device();
    std::string saved = DataCenter::Instance().GetString(kPrefKey, Language::Name(device));
    if (auto forced = Language::Parse(commandLineLanguage)) {
        language = *forced;
        return;
    }
    language = Language::Parse(saved).value_or(device);
}

void LocalInit::LoadData() {
    // Text from this source skips the check below; its bad cells are only logged.
    if (textSource) return LoadData(textSource(kTablePath));
    // A package's table that breaks the rules is passed over for the shipped one.
    LoadData(AssetStore::ReadText(kTablePath, [](std::string_view text) {
        auto problems = TableProblems(text);
        return problems.empty() ? std::string() : problems.front();
    }));
}

namespace {

using Maps = std::map<std::string, std::unordered_map<std::string, std::string>>;

// The table as LoadData reads it: lines cut at "\n" (empty ones skipped), cells at ",", the header's
// cells naming the columns, the texts Base64. `problem` hears of every cell passed over, with its line
// (header = 1) and column (from 0).
void ReadTable(
    std::string_view text, Maps& maps, std::vector<std::string>& columns,
    const std::function<void(int line, size_t column, const std::string& key, bool extra)>& problem) {
    // With the header "key,ChineseSimplified,English", the row "hi,,SGk=" puts "Hi" under
    // maps["English"]["hi"]. Keys are stored as written but looked up normalised, so the table
    // must hold them in lower case and without spaces. A repeated key takes the later row's text.
    auto lines = TableText::Split(text, "\n");
    bool header = true;
    for (size_t l = 0; l < lines.size(); ++l) {
        const std::string& line = lines[l];
        if (line.empty()) continue;
        // Counted from the uncut list, so skipped empty lines still count and the number matches
        // the file.
        int number = int(l) + 1;
        if (header) {
            header = false;
            for (auto& cell : TableText::Split(line, ",")) {
                columns.push_back(Trim(cell));
                // Creates the column even when no row fills it, so TableProblems can tell a
                // missing column by its header alone. The key column gets a map as well.
                maps[columns.back()];
            }
            continue;
        }
        auto cells = TableText::Split(line, ",");
        if (cells.size() < 2) continue;
        const std::string& key = cells[0];
        for (size_t k = 1; k < cells.size(); ++k) {
            // One report covers the row, as the cells after this one have no column either. A cell
            // that fails to decode costs only itself.
            if (k >= columns.size()) {
                problem(number, k, key, true);
                break;
            }
            auto decoded = Base64::Decode(cells[k]);
            if (!decoded) {
                problem(number, k, key, false);
                continue;
            }
            maps[columns[k]][key] = std::move(*decoded);
        }
    }
}

}  // namespace

// Dry run of ReadTable into local maps; an empty result means the table is acceptable. Index 2 of
// the third line is reported as "row 3, column 3 (English)", and a surplus cell has no name to
// show.
std::vector<std::string> LocalInit::TableProblems(std::string_view text) {
    std::vector<std::string> out;
    Maps maps;
    std::vector<std::string> columns;
    ReadTable(text, maps, columns, [&](int line, size_t column, const std::string& key, bool extra) {
        std::string at = "row " + std::to_string(line) + ", column " + std::to_string(column + 1);
        if (column < columns.size()) at += " (" + columns[column] + ")";
        out.push_back(at + ": " +
                      (extra ? "more cells than the header names" : "the text of " + key + " is not Base64"));
    });
    for (const char* column : {"ChineseSimplified", "English"})
        if (!maps.count(column)) out.push_back(std::string("no ") + column + " column");
    return out;
}

// Old texts are dropped even when there is no new text, and the language is still matched to an
// entry. Bad cells are logged and the rest of the table is kept.
void LocalInit::LoadData(const std::optional<std::string>& text) {
    maps.clear();
    if (text && !text->empty()) {
        std::vector<std::string> columns;
        ReadTable(*text, maps, columns, [&](int, size_t column, const std::string& key, bool extra) {
            if (extra)
                LogWarning("本地化行的列数多于表头：" + key);
            else
                LogWarning("本地化文本不是Base64：" + key + " (" + columns[column] + ")");
        });
        std::string joined;
        for (size_t i = 0; i < columns.size(); ++i) joined += (i ? "," : "") + columns[i];
        if (!columns.empty()) LogInfo("本地化配置：" + joined);
    }
    SetLanguageItem();
}

// Takes the first entry that lists `language`, then replaces `language` by that entry's first
// number: with the defaults, 41 selects entry 0 and becomes 40.
void LocalInit::SetLanguageItem() {
    bool matched = false;
    for (size_t i = 0; i < cfgs.size() && !matched; ++i) {
        for (int l : cfgs[i].languages) {
            if (l == language) {
                languageItem = cfgs[i];
                languageIndex = static_cast<int>(i);
                matched = true;
                break;
            }
        }
    }
    // Falls back to entry 0 only when nothing was chosen before. Otherwise the current entry
    // stays, and the line after this block sets `language` back to its first number.
    if (!matched && languageIndex < 0 && !cfgs.empty()) {
        LogError("没有找到匹配的语言: " + Language::Name(language) +
                 "，默认取第一项语言: " + cfgs[0].showName);
        languageItem = cfgs[0];
        languageIndex = 0;
    }
    if (languageItem && !languageItem->languages.empty()) language = languageItem->languages.front();
    LogInfo("当前语言: " + Language::Name(language));
}

void LocalInit::SaveLanguage() {
    DataCenter::Instance().SetString(kPrefKey, Language::Name(language));
    DataCenter::Instance().PrefsSave();
}

// Call after changing `language`. Matching comes first so that the saved name and the redrawn
// texts use the entry's main language, not the number that was asked for.
void LocalInit::Refresh() {
    SetLanguageItem();
    SaveLanguage();
    NotifyRefresh();
}

// Drops spaces, lowers A to Z and turns a backslash followed by 'n' into a line break, so "Buy
// Now" becomes "buynow". Other bytes, UTF-8 included, pass unchanged.
std::string LocalInit::NormaliseKey(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    for (size_t i = 0; i < key.size(); ++i) {
        char c = key[i];
        if (c == '\\' && i + 1 < key.size() && key[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else if (c != ' ') {
            out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        }
    }
    return out;
}

// An uninitialised state, a language without a column and an unknown key each log a message and
// give an empty text.
std::string LocalInit::Get(std::string_view key) const {
    if (!inited) {
        LogError("本地化语言未初始化");
        return {};
    }
    std::string k = NormaliseKey(key);
    std::string name = Language::Name(language);
    auto column = maps.find(name);
    if (column == maps.end()) {
        LogWarning("本地化不包含类型:" + name);
        return {};
    }
    auto it = column->second.find(k);
    if (it != column->second.end()) return it->second;
    LogWarning("本地化不包key:" + k);
    return {};
}

bool LocalInit::IsChinese() const {
    return language == Language::Chinese || language == Language::ChineseSimplified ||
           language == Language::ChineseTraditional;
}

// The callback is not run now but at the next NotifyRefresh; keep the token, as it is the only
// handle for removal.
int LocalInit::AddRefresh(std::function<void()> call) {
    int token = nextToken_++;
    actionRefresh.emplace_back(token, std::move(call));
    return token;
}

void LocalInit::RemoveRefresh(int token) {
    for (auto it = actionRefresh.begin(); it != actionRefresh.end(); ++it) {
        if (it->first == token) {
            // erase invalidates the iterator, so the loop must end here. An unknown token changes
            // nothing.
            actionRefresh.erase(it);
            return;
        }
    }
}

void LocalInit::NotifyRefresh() {
    // A label may leave (or join) while redrawing; walk tokens so that no callback runs after it left.
    std::vector<int> tokens;
    // Callbacks that join during the walk are not in this list and wait for the next refresh.
    for (auto& [token, call] : actionRefresh) tokens.push_back(token);
    for (int token : tokens) {
        for (auto& [t, call] : actionRefresh) {
            if (t != token) continue;
            // The callback may remove its own entry, so a copy is run to keep the function alive
            // until it returns. The break then leaves the inner loop before its iterator is used
            // again.
            auto copy = call;
            if (copy) copy();
            break;
        }
    }
}

std::string LocalInit::Text(std::string_view key) {
    if (!Instance) {
        LogError("本地化语言未初始化");
        return {};
    }
    return Instance->Get(key);
}

}  // namespace tl
