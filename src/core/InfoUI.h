#pragma once
// InfoUI: a label that shows the player's identifier (support screens, bug reports).
#include "engine/core/Component.h"

namespace tl {

class Label;

class InfoUI : public Component {
    TL_COMPONENT_TYPE(InfoUI)
public:
    Ref<Label> textOpenId;

    void OnEnable() override;
    void Reflect(Reflector& r) override { r("textOpenId", textOpenId); }

private:
    bool shown_ = false;
};

}  // namespace tl
