/*
 * Registers the component type; the class needs no other code here.
 */
#include "core/StartQXKSWASM.h"

#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(StartQXKSWASM);

}  // namespace tl
