/*
 * Translates between language numbers, their English names and the system's locale tags. A number
 * is a position in kNames, and the code table in FromLocale uses the same numbers, so the two
 * tables must change together. Device feeds the system's tag through FromLocale.
 */
#include "localization/Language.h"

#include <cctype>
#include <string>

#include "engine/io/SystemInfo.h"

namespace tl {

// The order is the numbering: index 10 is English and 42 is Hindi. Inserting or moving a name
// shifts the numbers after it, which kCodes below repeats as plain integers. A list shorter than
// Count would leave null pointers for Parse to compare with.
static const char* const kNames[Language::Count] = {"Afrikaans",
                                                    "Arabic",
                                                    "Basque",
                                                    "Belarusian",
                                                    "Bulgarian",
                                                    "Catalan",
                                                    "Chinese",
                                                    "Czech",
                                                    "Danish",
                                                    "Dutch",
                                                    "English",
                                                    "Estonian",
                                                    "Faroese",
                                                    "Finnish",
                                                    "French",
                                                    "German",
                                                    "Greek",
                                                    "Hebrew",
                                                    "Hungarian",
                                                    "Icelandic",
                                                    "Indonesian",
                                                    "Italian",
                                                    "Japanese",
                                                    "Korean",
                                                    "Latvian",
                                                    "Lithuanian",
                                                    "Norwegian",
                                                    "Polish",
                                                    "Portuguese",
                                                    "Romanian",
                                                    "Russian",
                                                    "SerboCroatian",
                                                    "Slovak",
                                                    "Slovenian",
                                                    "Spanish",
                                                    "Swedish",
                                                    "Thai",
                                                    "Turkish",
                                                    "Ukrainian",
                                                    "Vietnamese",
                                                    "ChineseSimplified",
                                                    "ChineseTraditional",
                                                    "Hindi",
                                                    "Unknown"};

// A number outside the table gives "Unknown" instead of reading past its end.
std::string Language::Name(int language) {
    return language >= 0 && language < Count ? kNames[language] : kNames[Unknown];
}

// The match is exact, including letter case: "English" gives 10, "english" gives nothing.
// "Unknown" is a name in the table as well, so it parses to a number rather than to nullopt.
std::optional<int> Language::Parse(std::string_view name) {
    for (int i = 0; i < Count; ++i)
        if (name == kNames[i]) return i;
    return std::nullopt;
}

// Brings the tag to one form first: lower case, '_' as separator, encoding and modifier cut off.
// "zh-TW.UTF-8" becomes "zh_tw", which splits into "zh" and "tw" and gives ChineseTraditional.
int Language::FromLocale(std::string_view locale) {
    std::string s;
    for (char c : locale) {
        if (c == '.' || c == '@') break;
        // tolower is undefined for negative char values, hence the cast to unsigned char.
        s.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c == '-' ? '_' : c))));
    }
    // "C" and "POSIX" are the neutral locales of Unix systems and name no language, so they count
    // as English, as does an empty tag.
    if (s.empty() || s == "c" || s == "posix") return English;
    // Without '_' find returns npos, and substr then takes the whole text as the language.
    std::string lang = s.substr(0, s.find('_'));
    std::string region = s.find('_') == std::string::npos ? std::string() : s.substr(s.find('_') + 1);
    // Chinese is decided by region or script, so it is handled before the table, which has no "zh"
    // row. A plain "zh" or a region not listed here gives the general Chinese.
    if (lang == "zh") {
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant") return ChineseTraditional;
        if (region == "cn" || region == "sg" || region == "hans") return ChineseSimplified;
        return Chinese;
    }
    // Several codes may share a number: "iw" and "in" are the old codes for Hebrew and Indonesian,
    // the Norwegian "nb", "nn" and "no" all give 26, and "sr", "hr", "bs" and "sh" all give 31.
    // The region plays no part here, so "pt_br" and "pt_pt" both give 28.
    static const struct {
        const char* code;
        int language;
    } kCodes[] = {{"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"cs", 7},
                  {"da", 8},  {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14},
                  {"de", 15}, {"el", 16}, {"he", 17}, {"iw", 17}, {"hu", 18}, {"is", 19}, {"id", 20},
                  {"in", 20}, {"it", 21}, {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25}, {"nb", 26},
                  {"nn", 26}, {"no", 26}, {"pl", 27}, {"pt", 28}, {"ro", 29}, {"ru", 30}, {"sr", 31},
                  {"hr", 31}, {"bs", 31}, {"sh", 31}, {"sk", 32}, {"sl", 33}, {"es", 34}, {"sv", 35},
                  {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39}, {"hi", 42}};
    for (auto& c : kCodes)
        if (lang == c.code) return c.language;
    // A language that is named but not listed is Unknown, unlike an empty tag, which is English.
    return Unknown;
}

int Language::Device() { return FromLocale(SystemInfo::LanguageTag()); }

}  // namespace tl
