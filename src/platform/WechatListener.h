#pragma once
// WechatListener: the WeChat build's listener node; it has no behaviour of its own here.
#include "engine/core/Component.h"

namespace tl {

class WechatListener : public Component {
    TL_COMPONENT_TYPE(WechatListener)
};

}  // namespace tl
