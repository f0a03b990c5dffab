#pragma once
// MoreGameItem: one entry of the more-games panel; its play button asks the panel to open the game, or
// first to unlock it with an advertisement.
#include <memory>

#include "engine/core/Component.h"
#include "platform/GameItem.h"

namespace tl {

class MoreGamePanel;

class MoreGameItem : public Component {
    TL_COMPONENT_TYPE(MoreGameItem)
public:
    std::shared_ptr<GameItem> game;
    Ref<MoreGamePanel> owner;

    void ClickPlay();
};

}  // namespace tl
