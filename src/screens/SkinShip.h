#pragma once
// SkinShip: the ship tab of the skins screen: one ship at a time, browsed with the arrows (the
// previews slide in and out), its bonus and the claim / use / advertisement button.
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace tl {

class Label;
class Node;
struct IShipConfig;

class SkinShip : public Component {
    TL_COMPONENT_TYPE(SkinShip)
public:
    static constexpr float kSlide = 1000, kSlideTime = 0.5f;

    Ref<Node> btnGet, btnAds, usedNow, btnLeft, btnRight, shipParent;
    Ref<Label> tName, getLable, tLock, tBuff;
    Ref<Node> oldObj, nowObj;
    std::vector<int> shipIds;
    std::shared_ptr<const IShipConfig> nowShip;
    bool waitAnim = false;
    int nowIndex = -1;

    void Reflect(Reflector& r) override;
    void Init();
    void LoadShip(int index);
    void RefreshUI();
    void ClickLeft();
    void ClickRight();
    void ClickGet();
    void ClickAds();
};

}  // namespace tl
