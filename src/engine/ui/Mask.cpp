/*
 * Registers the Mask component, whose class is defined inline in its header.
 */
#include "engine/ui/Mask.h"
#include "engine/core/Node.h"

#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(Mask);

}  // namespace tl
