#pragma once
// Area2: a sea area panel with no rules of its own beyond hiding the channel buttons. Its sky
// thunders now and then while the player is on the dock.
#include "core/IArea.h"

namespace tl {

class Area2 : public IArea {
    TL_COMPONENT_TYPE(Area2)
public:
    Ref<Node> btnRukou, btnMoreGame, btnRank, btnAttention;

    void Init() override;
    void ClickAttention();
    void ClickRankList() {}
    void ClickMoreGame() { OpenMoreGame(); }
    void Reflect(Reflector& r) override;

    static constexpr float kFirstThunder = 3.0f;
    static constexpr int kMinGap = 6, kMaxGapExclusive = 20;
    void Start() override;
    // The thunder may sound now: no cast is under way and neither scraping screen shows its content.
    static bool ThunderAllowed();
    int thunderCount = 0;

private:
    Routine Thunder();
};

}  // namespace tl
