#include "platform/AdCustomItem.h"

#include "platform/AdUnitFields.h"

namespace tl {

void FieldIO<AdCustomItem>::Read(const Json& j, AdCustomItem& v, LoadContext& ctx) {
    if (!j.is_object()) return ctx.Error("AdCustomItem must be an object");
    AdUnitFields::Reader get{j};
    get("desc", v.desc);
    get("key", v.key);
    get("adId", v.adId);
    get("interval", v.interval);
    get("preload", v.preload);
    get("xRatio", v.xRatio);
    get("yRatio", v.yRatio);
    get("widthRatio", v.widthRatio);
}

void FieldIO<AdCustomItem>::Write(Json& j, const AdCustomItem& v) {
    j = Json::object();
    AdUnitFields::Writer get{j};
    get("desc", v.desc);
    get("key", v.key);
    get("adId", v.adId);
    get("interval", v.interval);
    get("preload", v.preload);
    get("xRatio", v.xRatio);
    get("yRatio", v.yRatio);
    get("widthRatio", v.widthRatio);
}

}  // namespace tl
