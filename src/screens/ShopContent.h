#pragma once
// ShopContent: the shop's panel for one line of gear: name, picture, what the upgrade brings (now →
// next), price, level pips, the upgrade button, the locked state and the sinker's on/off switch.
// When the coins are short the button plays an advertisement instead, and says so on its face: the
// advertisement colour, the video badge and "Watch ad" in place of the price.
#include <functional>
#include <memory>
#include <string>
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
    Ref<Image> upgradeImage;
    std::vector<SpritePtr> upgradeSprites;  // [0] pay with coins, [1] watch an advertisement
    Ref<Node> coinFace, adFace;
    Ref<Node> locked, unlocked;
    Ref<Node> btnOn, btnOff;
    Ref<Node> knifeIcon_40m;
    std::function<void()> OnItemUpgrade;
    Tween iconAniSequence;

    void Reflect(Reflector& r) override;

    void InitUI();
    void RefreshUI(const IShopViewData* row, GameConfig::ShopItemType currentTab);
    // "Line length\n35 m" and "Line length\n55 m" read "Line length\n35 m → 55 m".
    static std::string UpgradeText(const std::string& now, const std::string& next);
    void SetProgress(int progress);
    // 1 on, 0 off, anything else hides the switch.
    void ShowOnOff(int type);
    void ShowLock(bool show);
    void SetlockLabel(const std::string& str);
    void ClickUpgdate();
};

}  // namespace tl
