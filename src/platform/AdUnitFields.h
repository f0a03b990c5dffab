/*
 * Converts an ad unit record to and from JSON without knowing its fields: Read and Write pass a
 * small visitor to the record's own EachField, which hands it a field's name and a reference to
 * the field. The field's type picks the branch at compile time. A wrong value costs one field,
 * while a whole entry that is not an object is reported through the LoadContext.
 */
#pragma once
// AdUnitFields: reads and writes an ad unit record (AdRwardItem, AdInterstitialItem, AdCustomItem,
// AdBannerItem) by the names its EachField lists: a missing or mistyped field keeps its default.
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
                // A key must be a whole number in the JSON: 1.0 counts as a float there and leaves
                // v as it was.
                if (it->is_number_integer()) v = static_cast<AdKeys>(it->get<int>());
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (it->is_string()) v = it->get<std::string>();
            } else if constexpr (std::is_same_v<T, bool>) {
                if (it->is_boolean()) v = it->get<bool>();
            } else {
                // Accepts either kind of number, so an int field given 2.7 becomes 2.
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

    template <class T>
    static void Read(const Json& j, T& v, LoadContext& ctx, const char* type) {
        // On this error v keeps the values it came with.
        if (!j.is_object()) return ctx.Error(std::string(type) + " must be an object");
        T::EachField(v, Reader{j});
    }
    template <class T>
    static void Write(Json& j, const T& v) {
        // Starts from an empty object, so whatever j held before is dropped.
        j = Json::object();
        T::EachField(v, Writer{j});
    }
};

}  // namespace tl
