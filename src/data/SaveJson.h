#pragma once
// The JSON form of the save records: one line, keys in field order, no white space, every field
// written (absent texts as "", absent member records as objects of their defaults). Reading takes
// the keys in any order, ignores unknown keys and keeps defaults for missing ones or ones whose
// value has the wrong type.
#include <optional>
#include <string>
#include <string_view>

#include "data/DataMap.h"
#include "data/DataUnion.h"

namespace tl {

class SaveJson {
public:
    static std::string Write(const DataUnion& data);
    static std::string Write(const DataMap& data);
    static std::string Write(const Buff& buff);
    static std::string Write(const FishData& fish);

    // Nothing when the text is not JSON or not an object.
    static std::optional<DataUnion> ReadUnion(std::string_view text);
    static std::optional<DataMap> ReadMap(std::string_view text);
    // Checks only that the text is a JSON object (the save tool packs any record).
    static bool IsJsonObject(std::string_view text, std::string* error = nullptr);
};

}  // namespace tl
