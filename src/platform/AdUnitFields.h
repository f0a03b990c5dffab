#pragma once
// AdUnitFields: reads and writes the fields of the ad unit records by name, the way every record's
// FieldIO does it (a missing or mistyped field keeps its default).
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "engine/core/Reflect.h"
#include "platform/AdKeys.h"

namespace tl {

struct AdUnitFields {
    struct Reader {
        const Json& j;
        template <class T>
        void operator()(const char* name, T& v) const {
            auto it = j.find(name);
            if (it == j.end()) return;
            if constexpr (std::is_same_v<T, AdKeys>) {
                if (it->is_number_integer()) v = static_cast<AdKeys>(it->get<int>());
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (it->is_string()) v = it->get<std::string>();
            } else if constexpr (std::is_same_v<T, bool>) {
                if (it->is_boolean()) v = it->get<bool>();
            } else {
                if (it->is_number()) v = it->get<T>();
            }
        }
    };
    struct Writer {
        Json& j;
        template <class T>
        void operator()(const char* name, const T& v) const {
            if constexpr (std::is_same_v<T, AdKeys>)
                j[name] = static_cast<int>(v);
            else
                j[name] = v;
        }
    };
};

}  // namespace tl
