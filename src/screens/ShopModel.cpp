/*
 * Carries out gear upgrades and keeps the configuration row that the shop shows. SwitchTab and a
 * finished upgrade both go through RefreshData, which looks up the row for the player's level and
 * raises OnDataChanged. Upgrade chooses between coins and an advertisement, and both routes end in
 * UpgradeItemWithAd. Levels live in GameData and rows in ConfigInit; the static functions map a
 * gear type to the right accessor of each. These switches have no default, so a new gear type
 * needs a case in every one of them.
 */
#include "screens/ShopModel.h"

#include "config/ConfigInit.h"
#include "data/GameData.h"
#include "engine/core/Log.h"
#include "frame/SoundManager.h"
#include "frame/Tips.h"
#include "localization/LocalInit.h"
#include "localization/ScreenText.h"
#include "platform/AdsBridge.h"
#include "platform/RewardAdPoint.h"
#include "screens/ShopController.h"

namespace tl {

using Type = GameConfig::ShopItemType;

const char* ShopModel::TypeName(ShopItemType type) {
    switch (type) {
        case Type::Knife:
            return "Knife";
        case Type::Rod:
            return "Rod";
        case Type::Hook:
            return "Hook";
        case Type::HookMaterial:
            return "HookMaterial";
        case Type::Sinker:
            return "Sinker";
        case Type::Light:
            return "Light";
    }
    // Reached only by a value outside the listed types; the other lookups end in the same way with
    // 0 or null.
    return "";
}

int ShopModel::Level(ShopItemType type) {
    auto& d = GameData::Single();
    switch (type) {
        case Type::Knife:
            return d.KnifeLevel();
        case Type::Rod:
            return d.RodLevel();
        case Type::Hook:
            return d.HookLevel();
        case Type::HookMaterial:
            return d.MatLevel();
        case Type::Sinker:
            return d.SinkerLevel();
        case Type::Light:
            return d.LightLevel();
    }
    return 0;
}

// Stores the level without a range check; UpgradeItemWithAd tests the top level before calling it.
void ShopModel::SetLevel(ShopItemType type, int level) {
    auto& d = GameData::Single();
    switch (type) {
        case Type::Knife:
            d.SetKnifeLevel(level);
            d.SetSelectKnifeLevel(level);  // the new knife goes straight to the scraping station
            break;
        case Type::Rod:
            d.SetRodLevel(level);
            break;
        case Type::Hook:
            d.SetHookLevel(level);
            break;
        case Type::HookMaterial:
            d.SetMatLevel(level);
            break;
        case Type::Sinker:
            d.SetSinkerLevel(level);
            break;
        case Type::Light:
            d.SetLightLevel(level);
            break;
    }
}

int ShopModel::MaxLevel(ShopItemType type) {
    auto* c = ConfigInit::Instance.get();
    // With no configuration the top level is 0, so a player at level 0 or above can buy nothing.
    if (!c) return 0;
    switch (type) {
        case Type::Knife:
            return c->MaxKnifeLevel();
        case Type::Rod:
            return c->MaxRodLevel();
        case Type::Hook:
            return c->MaxHookLevel();
        case Type::HookMaterial:
            return c->MaxHookMatLevel();
        case Type::Sinker:
            return c->MaxSinkerLevel();
        case Type::Light:
            return c->MaxLightLevel();
    }
    return 0;
}

std::shared_ptr<const IShopViewData> ShopModel::Row(ShopItemType type, int level) {
    auto* c = ConfigInit::Instance.get();
    if (!c) return nullptr;
    switch (type) {
        case Type::Knife:
            return c->GetKnifeConfigData(level);
        case Type::Rod:
            return c->GetRodConfigData(level);
        case Type::Hook:
            return c->GetHookConfigData(level);
        case Type::HookMaterial:
            return c->GetHookMatConfigData(level);
        case Type::Sinker:
            return c->GetSinkerConfigData(level);
        case Type::Light:
            return c->GetLightConfigData(level);
    }
    return nullptr;
}

void ShopModel::RefreshData() {
    auto row = Row(CurrentTab, Level(CurrentTab));
    // On a miss OnDataChanged is not raised, so listeners are not told to redraw.
    if (!row) {
        LogWarning(std::string("获取强化异常：") + TypeName(CurrentTab) + " " +
                   std::to_string(Level(CurrentTab)));
        Tips::Show(ScreenText("upgradeerror", "获取强化异常，请联系客服！"));
        return;
    }
    shopViewData = std::move(row);
    if (OnDataChanged) OnDataChanged();
}

void ShopModel::SwitchTab(ShopItemType newTab) {
    // The tab must change first, because RefreshData reads CurrentTab to find both level and row.
    CurrentTab = newTab;
    RefreshData();
}

void ShopModel::Upgrade() {
    if (!shopViewData) return;
    // Having exactly the price is enough to pay with coins.
    if (GameData::Single().Money() >= shopViewData->Price()) {
        UpgradeItemWithAd(false);
        return;
    }
    // The shop may be gone when the advertisement ends; then the reward has nowhere to go.
    std::weak_ptr<ShopModel> self = weak_from_this();
    AdsBridge::Instance().ShowReward(
        AdKeys::key1,
        [self] {
            if (auto model = self.lock()) model->UpgradeItemWithAd(true);
        },
        nullptr, PointName(RewardAdPoint::工具强化));
}

void ShopModel::UpgradeItemWithAd(bool isAd) {
    if (!shopViewData) return;
    auto& data = GameData::Single();
    // The level is read again here, since time may have passed between the click and the end of an
    // advertisement.
    int level = Level(CurrentTab);
    // At the top level nothing is sold, so nothing is paid.
    if (level >= MaxLevel(CurrentTab)) return;
    // The price must be taken before RefreshData, which replaces the held row. Going from level 3
    // to 4 costs the price in row 3, and row 4 is then shown with the price of the step after it.
    if (!isAd) data.AddMoney(-shopViewData->Price());
    SetLevel(CurrentTab, level + 1);
    SoundManager::Play("Perfect");
    // Runs after SetLevel so that the lookup finds the new level's row, and after the payment so
    // that listeners see the reduced coins.
    RefreshData();
    // An upgrade earned by an advertisement is saved at once. One paid with coins is only marked
    // through the updated flag below, which is set on both routes.
    if (isAd) {
        data.SaveData();
        Tips::Show(LocalInit::Text("adupgraded"));
    }
    ShopController::updated = true;
}

}  // namespace tl
