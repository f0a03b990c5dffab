#pragma once
// Text anchors by name in prefab JSON ("UpperLeft", "MiddleCenter", ...), used by labels and layout
// groups.
#include "engine/core/Reflect.h"
#include "engine/render/Text.h"

namespace tl {

TL_DECLARE_FIELD_IO(TextAnchor);

}  // namespace tl
