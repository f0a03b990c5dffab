/*
 * Passes reading and writing of the AdInterstitialItem record to AdUnitFields, as the other ad
 * unit records do.
 */
#include "platform/AdInterstitialItem.h"

#include "platform/AdUnitFields.h"

namespace tl {

void FieldIO<AdInterstitialItem>::Read(const Json& j, AdInterstitialItem& v, LoadContext& ctx) {
    AdUnitFields::Read(j, v, ctx, "AdInterstitialItem");
}
void FieldIO<AdInterstitialItem>::Write(Json& j, const AdInterstitialItem& v) { AdUnitFields::Write(j, v); }

}  // namespace tl
