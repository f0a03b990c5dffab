#include "platform/AdBannerItem.h"

#include "platform/AdUnitFields.h"

namespace tl {

void FieldIO<AdBannerItem>::Read(const Json& j, AdBannerItem& v, LoadContext& ctx) {
    if (!j.is_object()) return ctx.Error("AdBannerItem must be an object");
    AdUnitFields::Reader get{j};
    get("desc", v.desc);
    get("key", v.key);
    get("adId", v.adId);
    get("interval", v.interval);
    get("isAutoFit", v.isAutoFit);
    get("isTop", v.isTop);
    get("xRatio", v.xRatio);
    get("widthRatio", v.widthRatio);
}

void FieldIO<AdBannerItem>::Write(Json& j, const AdBannerItem& v) {
    j = Json::object();
    AdUnitFields::Writer get{j};
    get("desc", v.desc);
    get("key", v.key);
    get("adId", v.adId);
    get("interval", v.interval);
    get("isAutoFit", v.isAutoFit);
    get("isTop", v.isTop);
    get("xRatio", v.xRatio);
    get("widthRatio", v.widthRatio);
}

}  // namespace tl
