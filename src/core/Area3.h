#pragma once
// Area3: a sea area panel with no rules of its own beyond hiding the channel buttons.
#include "core/IArea.h"

namespace tl {

class Area3 : public IArea {
    TL_COMPONENT_TYPE(Area3)
public:
    Ref<Node> btnRukou, btnMoreGame, btnRank, btnAttention;

    void Init() override;
    void ClickAttention();
    void ClickRankList() {}
    void ClickMoreGame() { OpenMoreGame(); }
    void Reflect(Reflector& r) override;
};

}  // namespace tl
