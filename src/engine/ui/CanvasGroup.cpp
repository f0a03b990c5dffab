/*
 * Registers the fade group's component type and its clamping alpha setter.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/core/Node.h"

#include "engine/core/Registry.h"
#include "engine/ui/MethodRegistry.h"

namespace tl {

TL_REGISTER_COMPONENT(CanvasGroup);
TL_REGISTER_METHOD(CanvasGroup, SetAlpha);

}  // namespace tl
