/*
 * Passes an empty string to the inherited LoginLocally and makes no use of the StartLoading
 * pointer.
 */
#include "core/StartBiliBili.h"

#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(StartBiliBili);

void StartBiliBili::StartLogin(StartLoading*) { LoginLocally(""); }

}  // namespace tl
