#include "platform/AdRwardItem.h"

#include "platform/AdUnitFields.h"

namespace tl {

void FieldIO<AdRwardItem>::Read(const Json& j, AdRwardItem& v, LoadContext& ctx) {
    if (!j.is_object()) return ctx.Error("AdRwardItem must be an object");
    AdUnitFields::Reader get{j};
    get("desc", v.desc);
    get("key", v.key);
    get("adId", v.adId);
    get("isFirst", v.isFirst);
}

void FieldIO<AdRwardItem>::Write(Json& j, const AdRwardItem& v) {
    j = Json::object();
    AdUnitFields::Writer get{j};
    get("desc", v.desc);
    get("key", v.key);
    get("adId", v.adId);
    get("isFirst", v.isFirst);
}

}  // namespace tl
