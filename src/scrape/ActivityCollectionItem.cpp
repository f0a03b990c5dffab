/*
 * Reads and writes a card as a JSON object with id and weight.
 */
#include "scrape/ActivityCollectionItem.h"

#include <nlohmann/json.hpp>

namespace tl {

void FieldIO<ActivityCollectionItem>::Read(const Json& j, ActivityCollectionItem& v, LoadContext& ctx) {
    if (!j.is_object()) return ctx.Error("a card is {\"id\", \"weight\"}");
    // A key that is absent leaves that member of v as it was, 0 in a fresh item; an unknown key is
    // reported as an error.
    for (auto& [k, val] : j.items()) {
        if (k == "id")
            FieldIO<int>::Read(val, v.id, ctx);
        else if (k == "weight")
            FieldIO<int>::Read(val, v.weight, ctx);
        else
            ctx.Error("unknown card field \"" + k + "\"");
    }
}

void FieldIO<ActivityCollectionItem>::Write(Json& j, const ActivityCollectionItem& v) {
    // Replaces whatever j held, and both fields are written even when 0.
    j = Json::object();
    j["id"] = v.id;
    j["weight"] = v.weight;
}

}  // namespace tl
