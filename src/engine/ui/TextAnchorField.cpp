/*
 * Reads and writes text anchors as names, using one table for both directions so that a written
 * name can be read back.
 */
#include "engine/ui/TextAnchorField.h"

#include "engine/ui/NamedEnum.h"

namespace tl {
namespace {
// Listed row by row from the top, left to right.
const char* const kAnchors[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
}

void FieldIO<TextAnchor>::Read(const Json& j, TextAnchor& v, LoadContext& ctx) {
    ui::ReadNamed(j, v, ctx, kAnchors, "text anchor");
}
void FieldIO<TextAnchor>::Write(Json& j, const TextAnchor& v) { ui::WriteNamed(j, v, kAnchors); }

}  // namespace tl
