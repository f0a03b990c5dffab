#pragma once
// ShopContent: the shop's panel for one line of gear: name, picture, attribute text, price, level
// pips, the upgrade button (with an advertisement badge when the coins are short), the locked state
// and the sinker's on/off switch.
#include <functional>
#include <memory>
#include <vector>

#include "config/GameConfig.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace tl {

class Image;
class Label;
class Node;
class IShopViewData;

class ShopContent : public Component {
    TL_COMPONENT_TYPE(ShopContent)
public:
    // Frames of the picture per line: rods lie tilted, hooks stand tall, the rest sit in a square.
    struct IconFrame {
        float width, height, rotation;
    };
    static IconFrame FrameFor(GameConfig::ShopItemType tab);
    static constexpr int kKnife40mRow = 120;

    Ref<Image> icon;
    std::vector<Ref<Image>> progresses;
    Ref<Node> maxLabel;
    Ref<Label> attLabel, priceLabel, nameLabel, lockLabel;
    Ref<Node> upgradeButton;
    std::vector<SpritePtr> progressIcons;  // [0] empty, [1] filled
    Ref<Node> adGo;
    Ref<Node> locked, unlocked;
    Ref<Node> btnOn, btnOff;
    Ref<Node> knifeIcon_40m;
    std::function<void()> OnItemUpgrade;
    Tween iconAniSequence;

    void Reflect(Reflector& r) override;

    void InitUI();
    void RefreshUI(const IShopViewData* row, GameConfig::ShopItemType currentTab);
    void SetProgress(int progress);
    // 1 on, 0 off, anything else hides the switch.
    void ShowOnOff(int type);
    void ShowLock(bool show);
    void SetlockLabel(const std::string& str);
    void ClickUpgdate();
};

}  // namespace tl
