#pragma once
// LangText: the current language's text of a language key, for the code below the language tables
// (the save alert and the cloud dialogs of data/). The language tables fill in the lookup when they
// wake; without them (tools, bare tests) the fallback given is returned.
#include <functional>
#include <string>
#include <string_view>

namespace tl {

class LangText {
public:
    static inline std::function<std::string(std::string_view key)> lookup;

    static std::string Get(std::string_view key, std::string_view fallback = {}) {
        std::string text = lookup ? lookup(key) : std::string();
        return text.empty() ? std::string(fallback) : text;
    }
};

}  // namespace tl
