#pragma once
// Area1: the Dragon Gate sea. Its panel shows the dragon scales owned and points a hand at the activity
// entry once there are enough scales for the next shot.
#include <any>

#include "core/IArea.h"

namespace tl {

class Label;

class Area1 : public IArea {
    TL_COMPONENT_TYPE(Area1)
public:
    static constexpr int kHandScales = 20;

    Ref<Node> btnLongMen, handObj;
    Ref<Label> tLonglin;
    Ref<Node> btnRukou, btnMoreGame, btnRank, btnAttention;

    void Init() override;
    void Refresh() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

    void ClickLongMen();
    void ClickAttention();
    void ClickRankList() {}
    void ClickMoreGame() { OpenMoreGame(); }

private:
    void OnRefresh(const std::any&) { Refresh(); }
};

}  // namespace tl
