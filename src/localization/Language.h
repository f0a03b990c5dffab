#pragma once
// The platform's language numbers and names. A name is what the "LanguageName" preference stores
// and what heads a column of the language table.
#include <optional>
#include <string>
#include <string_view>

namespace tl {

class Language {
public:
    static constexpr int Chinese = 6;
    static constexpr int English = 10;
    static constexpr int ChineseSimplified = 40;
    static constexpr int ChineseTraditional = 41;
    static constexpr int Unknown = 43;
    static constexpr int Count = 44;

    // "Unknown" for a number outside 0..43.
    static std::string Name(int language);
    // Exact, case-sensitive names only.
    static std::optional<int> Parse(std::string_view name);
    // From a locale text such as "zh_CN.UTF-8", "pt_BR" or "C": Chinese of China and Singapore is
    // ChineseSimplified, of Taiwan, Hong Kong and Macao ChineseTraditional; "C", "POSIX" and an empty
    // text are English; a language outside the list is Unknown.
    static int FromLocale(std::string_view locale);
    // The language the desktop is set to (LC_ALL, LC_MESSAGES, LANG).
    static int Device();
};

}  // namespace tl
