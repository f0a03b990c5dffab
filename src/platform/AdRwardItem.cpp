/*
 * Passes reading and writing of the rewarded-video record to AdUnitFields, with its type name when
 * reading.
 */
#include "platform/AdRwardItem.h"

#include "platform/AdUnitFields.h"

namespace tl {

void FieldIO<AdRwardItem>::Read(const Json& j, AdRwardItem& v, LoadContext& ctx) {
    AdUnitFields::Read(j, v, ctx, "AdRwardItem");
}
void FieldIO<AdRwardItem>::Write(Json& j, const AdRwardItem& v) { AdUnitFields::Write(j, v); }

}  // namespace tl
