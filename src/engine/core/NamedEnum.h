/*
 * Converts enumeration values to names and back by their position in a table, so names[i] must
 * belong to value i.
 */
#pragma once
// Reads an enumeration written by name ("Sliced") or by number in prefab JSON.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Reflect.h"

namespace tl {

template <class E, size_t N>
void ReadNamed(const Json& j, E& v, LoadContext& ctx, const char* const (&names)[N], const char* what) {
    if (j.is_number_integer()) {
        auto n = j.get<long long>();
        // Checked before the cast: with three names 0 to 2 pass, while 3 or -1 reports an error
        // and leaves v unchanged.
        if (n < 0 || n >= static_cast<long long>(N)) return ctx.Error(std::string(what) + " out of range");
        v = static_cast<E>(n);
        return;
    }
    if (j.is_string())
        for (size_t i = 0; i < N; ++i)
            if (j.get<std::string>() == names[i]) {
                v = static_cast<E>(i);
                return;
            }
    // Unknown names and other JSON types both end here, and the error lists the accepted names.
    std::string list;
    for (auto* n : names) list += std::string(list.empty() ? "" : ", ") + n;
    ctx.Error(std::string("expected a ") + what + ": " + list);
}

template <class E, size_t N>
void WriteNamed(Json& j, const E& v, const char* const (&names)[N]) {
    auto i = static_cast<size_t>(v);
    // A value beyond the table has no name and is written as its number.
    if (i < N)
        j = names[i];
    else
        j = static_cast<long long>(i);
}

}  // namespace tl
