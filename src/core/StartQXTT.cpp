/*
 * Logs a warning and returns, so this variant never advances the start-up.
 */
#include "core/StartQXTT.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(StartQXTT);

void StartQXTT::StartLogin(StartLoading*) {
    LogWarning("StartQXTT：登录由平台完成，桌面版没有该平台，游戏停在开始界面等待平台登录");
}

}  // namespace tl
