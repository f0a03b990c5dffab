#pragma once
// Area0: the first sea area's panel: the map shortcut after 200 m, the Dragon Boat entry while the
// festival runs, and two test buttons that fill the bag and the festival counters.
#include "core/IArea.h"

namespace tl {

class Area0 : public IArea {
    TL_COMPONENT_TYPE(Area0)
public:
    static constexpr int kMapDepth = 200;

    Ref<Node> btnRukou, tMoreGame, btnDuanWu, btnRank, btnAddShortcut, btnAttention, mapBtnGo;

    void Init() override;
    void Refresh() override;
    void CheckMap();
    void ChechActivity();
    // The map shortcut of the panel.
    void ClickMap();
    void ClickNotice();
    void ClickDuanWu();
    void ClickAttention();
    void ClickAddShortcut();
    void ClickAddActivityFish();
    void ClickAddActivityProp();
    void ClickRankList() {}
    void ClickMoreGame() { OpenMoreGame(); }
    void Reflect(Reflector& r) override;
};

}  // namespace tl
