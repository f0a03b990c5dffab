/*
 * Registers WechatListener with the engine and does nothing more.
 */
#include "platform/WechatListener.h"

#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(WechatListener);

}  // namespace tl
