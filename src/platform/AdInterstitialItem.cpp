#include "platform/AdInterstitialItem.h"

#include "platform/AdUnitFields.h"

namespace tl {

void FieldIO<AdInterstitialItem>::Read(const Json& j, AdInterstitialItem& v, LoadContext& ctx) {
    if (!j.is_object()) return ctx.Error("AdInterstitialItem must be an object");
    AdUnitFields::Reader get{j};
    get("desc", v.desc);
    get("key", v.key);
    get("adId", v.adId);
    get("preload", v.preload);
}

void FieldIO<AdInterstitialItem>::Write(Json& j, const AdInterstitialItem& v) {
    j = Json::object();
    AdUnitFields::Writer get{j};
    get("desc", v.desc);
    get("key", v.key);
    get("adId", v.adId);
    get("preload", v.preload);
}

}  // namespace tl
