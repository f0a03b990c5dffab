#pragma once
// Fills the "{0}", "{1}" ... places of a language text. A text without a place stays as it is, so a
// translation may leave a number out.
#include <string>
#include <vector>

namespace tl {

inline std::string FillText(std::string text, const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string place = "{" + std::to_string(i) + "}";
        for (auto at = text.find(place); at != std::string::npos; at = text.find(place, at + args[i].size()))
            text.replace(at, place.size(), args[i]);
    }
    return text;
}

}  // namespace tl
