/*
 * Reads and writes an exchange offer as a JSON object. Write produces exactly the keys Read
 * accepts, with propType as a number.
 */
#include "screens/DuiHuanItem.h"

#include <nlohmann/json.hpp>

namespace tl {

void FieldIO<DuiHuanItem>::Read(const Json& j, DuiHuanItem& v, LoadContext& ctx) {
    if (!j.is_object()) return ctx.Error("an exchange offer is an object");
    // A key that is absent leaves its field as it was, so an empty object read into a fresh item
    // gives the defaults. An unknown key ends the read before the range checks below.
    for (auto& [key, value] : j.items()) {
        if (key == "sz")
            FieldIO<int>::Read(value, v.sz, ctx);
        else if (key == "zz")
            FieldIO<int>::Read(value, v.zz, ctx);
        else if (key == "mi")
            FieldIO<int>::Read(value, v.mi, ctx);
        else if (key == "add")
            FieldIO<int>::Read(value, v.add, ctx);
        else if (key == "limit")
            FieldIO<int>::Read(value, v.limit, ctx);
        else if (key == "propType")
            FieldIO<GameConfig::PropType>::Read(value, v.propType, ctx);
        else
            return ctx.Error("unknown exchange offer field " + key);
    }
    // Zero is valid for all five numbers. This check does not return, so a wrong propType is
    // reported as well.
    if (v.sz < 0 || v.zz < 0 || v.mi < 0 || v.add < 0 || v.limit < 0)
        ctx.Error("an exchange offer's costs, amount and limit are not negative");
    if (v.propType != GameConfig::PropType::Money && v.propType != GameConfig::PropType::Bait)
        ctx.Error("an exchange offer gives coins (101) or bait (102)");
}

void FieldIO<DuiHuanItem>::Write(Json& j, const DuiHuanItem& v) {
    j = Json{{"sz", v.sz},   {"zz", v.zz},       {"mi", v.mi},
             {"add", v.add}, {"limit", v.limit}, {"propType", static_cast<int>(v.propType)}};
}

}  // namespace tl
