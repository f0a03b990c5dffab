#pragma once
// ShopModel: the upgrade shop's state. One line of gear at a time (the tab), the row of the player's
// current level in that line, and the upgrade itself: paid with coins, or free after a rewarded
// advertisement when the coins are short.
#include <functional>
#include <memory>
#include <string>

#include "config/GameConfig.h"
#include "config/IShopViewData.h"

namespace tl {

class ShopModel : public std::enable_shared_from_this<ShopModel> {
public:
    using ShopItemType = GameConfig::ShopItemType;

    ShopItemType CurrentTab = ShopItemType::Knife;
    std::shared_ptr<const IShopViewData> shopViewData;
    // Raised when shopViewData was refreshed.
    std::function<void()> OnDataChanged;

    // Looks up the current line's row at the player's level; on a miss shows a tip and keeps the old row.
    void RefreshData();
    void SwitchTab(ShopItemType newTab);
    // Coins when they reach the price, otherwise a rewarded advertisement.
    void Upgrade();
    void UpgradeItemWithAd(bool isAd);

    // The player's level in a line, its top level and its row at a level.
    static int Level(ShopItemType type);
    static void SetLevel(ShopItemType type, int level);
    static int MaxLevel(ShopItemType type);
    static std::shared_ptr<const IShopViewData> Row(ShopItemType type, int level);
    static const char* TypeName(ShopItemType type);
};

}  // namespace tl
