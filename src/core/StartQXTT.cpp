/*
 * Registers the component type; the class needs no other code here.
 */
#include "core/StartQXTT.h"

#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(StartQXTT);

}  // namespace tl
