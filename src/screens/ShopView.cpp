/*
 * Shows the shop pop-up, reports tab clicks and openings through callbacks, and passes rows on to
 * the content panel. Show asks for fresh data first and then animates; Hide saves pending
 * upgrades, animates away and asks for an interstitial advertisement. The tab order must equal the
 * order of ShopItemType, since indices are cast to it and compared with it.
 */
#include "screens/ShopView.h"

#include "data/GameData.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/MethodRegistry.h"
#include "frame/SoundManager.h"
#include "platform/AdsBridge.h"
#include "screens/ShopContent.h"
#include "screens/ShopController.h"

namespace tl {

TL_REGISTER_COMPONENT(ShopView);
TL_REGISTER_METHOD(ShopView, ClickTab);
TL_REGISTER_METHOD(ShopView, Hide);

Ref<ShopView> ShopView::Instance;

void ShopView::Reflect(Reflector& r) {
    ViewBase::Reflect(r);
    r("tabButtons", tabButtons);
    r("tabIcons", tabIcons);
    r("tabSprites", tabSprites);
    r("shopContent", shopContent);
}

void ShopView::Awake() {
    ViewBase::Awake();
    Instance = this;
}

void ShopView::OnDestroy() {
    if (Instance == this) Instance.Reset();
    ViewBase::OnDestroy();
}

bool ShopView::OnBack() {
    Hide();
    return true;
}

void ShopView::InitUI() {
    if (shopContent) shopContent->InitUI();
}

void ShopView::ClickTab(int index) {
    // Light serves as the last valid tab, so a type added after it stays unreachable until this
    // bound moves.
    if (index < 0 || index > static_cast<int>(GameConfig::ShopItemType::Light)) return;
    SoundManager::Play("UIClick");
    if (OnTabSwitched) OnTabSwitched(static_cast<GameConfig::ShopItemType>(index));
}

void ShopView::RefreshUI(const IShopViewData* shopViewData, GameConfig::ShopItemType currentTab) {
    if (shopContent) shopContent->RefreshUI(shopViewData, currentTab);
}

void ShopView::Show() {
    // The controller refreshes the row here, before the panel appears, so the old coins and levels
    // are not seen.
    if (OnShow) OnShow();
    AnimPopupShow();
    SoundManager::Play("ShopOpen");
}

void ShopView::Hide() {
    if (!contentShowing() || waiting) return;  // closing already
    // Several upgrades in one visit cost a single save here, made before the advertisement is
    // requested.
    if (ShopController::updated) {
        GameData::Single().SaveData();
        ShopController::updated = false;
    }
    SoundManager::Play("UIClick");
    AnimPopupHide();
    AdsBridge::Instance().ShowInterstitial(AdKeys::key1);
}

void ShopView::SwitchTab(GameConfig::ShopItemType shopItemType) {
    if (tabSprites.size() < 2) return;
    for (size_t i = 0; i < tabIcons.size(); ++i)
        if (tabIcons[i])
            tabIcons[i]->SetSprite(static_cast<int>(i) == static_cast<int>(shopItemType) ? tabSprites[1]
                                                                                         : tabSprites[0]);
}

}  // namespace tl
