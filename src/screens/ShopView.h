#pragma once
// ShopView: the upgrade shop screen: six tabs (one per line of gear) above the content panel. The
// controller beside it on the same node does the work; the view only shows and reports clicks.
#include <functional>
#include <vector>

#include "config/GameConfig.h"
#include "engine/render/Sprite.h"
#include "frame/ViewBase.h"

namespace tl {

class Image;
class ShopContent;
class IShopViewData;

class ShopView : public ViewBase {
    TL_COMPONENT_TYPE(ShopView)
public:
    static Ref<ShopView> Instance;

    std::vector<Ref<Node>> tabButtons;
    std::vector<Ref<Image>> tabIcons;
    std::vector<SpritePtr> tabSprites;  // [0] not selected, [1] selected
    std::function<void(GameConfig::ShopItemType)> OnTabSwitched;
    std::function<void()> OnShow;
    Ref<ShopContent> shopContent;

    void Awake() override;
    void OnDestroy() override;
    bool OnBack() override;
    void Reflect(Reflector& r) override;

    void InitUI();
    void RefreshUI(const IShopViewData* shopViewData, GameConfig::ShopItemType currentTab);
    void Show() override;
    void Hide() override;
    void SwitchTab(GameConfig::ShopItemType shopItemType);
    // Tab button i.
    void ClickTab(int index);
};

}  // namespace tl
