/*
 * Passes reading and writing of the template unit's record to AdUnitFields, with its type name
 * when reading.
 */
#include "platform/AdCustomItem.h"

#include "platform/AdUnitFields.h"

namespace tl {

void FieldIO<AdCustomItem>::Read(const Json& j, AdCustomItem& v, LoadContext& ctx) {
    AdUnitFields::Read(j, v, ctx, "AdCustomItem");
}
void FieldIO<AdCustomItem>::Write(Json& j, const AdCustomItem& v) { AdUnitFields::Write(j, v); }

}  // namespace tl
