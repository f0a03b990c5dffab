#pragma once
// The text of a language key, or `fallback` when the language table is not loaded or lacks the key
// (screens opened by tools and tests before the tables, and keys a deployment removed).
#include <string>

#include "localization/LocalInit.h"

namespace tl {

inline std::string ScreenText(const char* key, const char* fallback) {
    auto* local = LocalInit::Instance.get();
    std::string t = local && local->inited ? local->Get(key) : std::string();
    return t.empty() ? std::string(fallback) : t;
}

}  // namespace tl
