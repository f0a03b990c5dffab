/*
 * Passes reading and writing of the banner record to AdUnitFields, giving the type's name when
 * reading.
 */
#include "platform/AdBannerItem.h"

#include "platform/AdUnitFields.h"

namespace tl {

void FieldIO<AdBannerItem>::Read(const Json& j, AdBannerItem& v, LoadContext& ctx) {
    AdUnitFields::Read(j, v, ctx, "AdBannerItem");
}
void FieldIO<AdBannerItem>::Write(Json& j, const AdBannerItem& v) { AdUnitFields::Write(j, v); }

}  // namespace tl
