#pragma once
// LocalInit: the language table and the current language. Every text the player sees goes through
// Get(key). A persistent component: the first instance wins and survives scene changes.
//
// Redraw notifications (actionRefresh) are joined with AddRefresh, which returns a token, and left
// with RemoveRefresh(token).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace tl {

class LocalInit : public Component {
    TL_COMPONENT_TYPE(LocalInit)
public:
    // One selectable language. `languages` are the device languages it serves; the first is its
    // own column of the table. Fonts and the flag are resource paths (may be empty).
    struct LanguageItem {
        std::string showName;
        std::vector<int> languages;
        std::string tmp_Font;
        std::string font;
        std::string flag;
    };
    using TextSource = std::function<std::optional<std::string>(const std::string& path)>;

    static Ref<LocalInit> Instance;
    // Where the table text comes from; unset means the resource store.
    static TextSource textSource;
    static constexpr const char* kTablePath = "LocalizationOrvo/languageData";
    static constexpr const char* kPrefKey = "LanguageName";
    // A language name given on the command line (--language); wins over the saved choice for this run
    // without replacing it.
    static inline std::string commandLineLanguage;

    // Chinese (Simplified, Chinese, Traditional) then English unless the scene sets others.
    std::vector<LanguageItem> cfgs;
    int language = 10;
    std::optional<LanguageItem> languageItem;
    int languageIndex = -1;
    std::vector<std::pair<int, std::function<void()>>> actionRefresh;
    // Language name -> key -> text.
    std::map<std::string, std::unordered_map<std::string, std::string>> maps;
    std::function<void()> initBack;
    bool inited = false;

    LocalInit();
    // Scene fields: "cfgs" (items with "languages" as names or numbers) and "language".
    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnDestroy() override;

    void Init(std::function<void()> action);
    std::string Get(std::string_view key) const;
    bool IsChinese() const;
    void Refresh();

    void LoadLanguage();
    void LoadData();
    // Fills `maps` from a table text (LoadData without the read).
    void LoadData(const std::optional<std::string>& text);
    // What a language table's text does wrong, one line each ("row 12, column 3 (English): ..."): a
    // cell that is not Base64, a row with more cells than the header, a missing ChineseSimplified or
    // English column. Empty for a sound table. A downloaded table with any is passed over for the
    // shipped one; the content check lists them.
    static std::vector<std::string> TableProblems(std::string_view text);
    void SetLanguageItem();
    void SaveLanguage();

    int AddRefresh(std::function<void()> call);
    void RemoveRefresh(int token);

    // Get through Instance; logs and gives "" when there is none yet.
    static std::string Text(std::string_view key);
    // "hook Desc\\n" -> "hookdesc\n": literal "\n" becomes a line feed, blanks go, lower case.
    static std::string NormaliseKey(std::string_view key);

private:
    void NotifyRefresh();
    int nextToken_ = 1;
};

template <>
struct FieldIO<LocalInit::LanguageItem> {
    static void Read(const Json& j, LocalInit::LanguageItem& v, LoadContext& ctx);
    static void Write(Json& j, const LocalInit::LanguageItem& v);
};

}  // namespace tl
