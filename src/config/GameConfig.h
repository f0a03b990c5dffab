#pragma once
// The game's enumerations, used as numbers in tables and save records.

namespace tl {

namespace GameConfig {

enum class MoneyType { FishMeatCount = 0, FishCount = 1, Money = 2, Bait = 3 };
enum class FishType { Fish = 1, ActivityFish = 2, SeaFood = 3, ActivityItem = 4, DragonScaleChest = 5 };
enum class PropType { Money = 101, Bait = 102 };
enum class ShopItemType { Knife = 0, Rod = 1, Hook = 2, HookMaterial = 3, Sinker = 4, Light = 5 };
enum class SkinUnlockConfig { depth = 2, ads = 3, activity = 4 };

// The form of the festival end date.
inline constexpr const char* DateFormat = "yyyy-MM-dd";

}  // namespace GameConfig

}  // namespace tl
