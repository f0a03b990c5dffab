/*
 * Reads and writes TextAnchor fields as JSON through one shared table of names.
 */
#include <nlohmann/json.hpp>

#include "engine/core/NamedEnum.h"
#include "engine/render/Text.h"

namespace tl {
namespace {
// The names stand in the order of TextAnchor's values; keep both in step.
const char* const kAnchors[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
}

void FieldIO<TextAnchor>::Read(const Json& j, TextAnchor& v, LoadContext& ctx) {
    ReadNamed(j, v, ctx, kAnchors, "text anchor");
}
void FieldIO<TextAnchor>::Write(Json& j, const TextAnchor& v) { WriteNamed(j, v, kAnchors); }

}  // namespace tl
