/*
 * Runs the skins popup and its three tabs, and holds the display code that the role and ship
 * panels share. Show opens the popup and calls Init, which selects tab 0 through OnClickTable;
 * that method activates one panel, has it rebuild itself and updates the tab images. The role and
 * ship panels call back into the static ShowState, which gathers the player's depth, area and
 * language, asks SkinState::Of for a decision and applies it to the widgets passed in.
 */
#include "screens/SkinView.h"

#include "config/SkinRecord.h"
#include "core/AreaManager.h"
#include "data/GameData.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "frame/SoundManager.h"
#include "localization/LocalInit.h"
#include "screens/SkinKnife.h"
#include "screens/SkinRole.h"
#include "screens/SkinShip.h"

namespace tl {

TL_REGISTER_COMPONENT(SkinView);
TL_REGISTER_METHOD(SkinView, OnClickTable);
TL_REGISTER_METHOD(SkinView, ClickClose);
TL_REGISTER_METHOD(SkinView, Hide);

Ref<SkinView> SkinView::Instance;

void SkinView::Reflect(Reflector& r) {
    ViewBase::Reflect(r);
    r("skinRole", skinRole);
    r("skinShip", skinShip);
    r("skinKnife", skinKnife);
    r("btnSprite", btnSprite);
    r("btnImage", btnImage);
}

void SkinView::Awake() {
    ViewBase::Awake();
    Instance = this;
}

void SkinView::OnDestroy() {
    // Reset only if it still points here, so a newer view that has taken over Instance keeps it.
    if (Instance == this) Instance.Reset();
    ViewBase::OnDestroy();
}

bool SkinView::OnBack() {
    ClickClose();
    // The back action counts as handled even when ClickClose does nothing because the content is
    // not showing.
    return true;
}

void SkinView::Show() {
    SoundManager::Play("ShopOpen");
    AnimPopupShow();
    Init();
}

void SkinView::Init() {
    // Forces tab 0 to be rebuilt on each opening, even if it was the last one used, and keeps the
    // click sound from playing over the opening sound.
    nowIndex = -1;
    OnClickTable(0);
}

void SkinView::Hide() { AnimPopupHide(); }

void SkinView::ClickClose() {
    if (!contentShowing()) return;
    SoundManager::Play("UIClick");
    Hide();
}

void SkinView::OnClickTable(int index) {
    // Pressing the open tab again does nothing, so its panel keeps its selection instead of being
    // rebuilt.
    if (index == nowIndex || index < 0 || index > 2) return;
    if (nowIndex != -1) SoundManager::Play("UIClick");
    nowIndex = index;
    Component* panels[] = {skinRole.get(), skinShip.get(), skinKnife.get()};
    for (auto* p : panels)
        if (p) p->node()->SetActive(false);
    // The panel is activated before its Init runs, so it builds its content while switched on.
    if (panels[index]) panels[index]->node()->SetActive(true);
    if (index == 0 && skinRole) skinRole->Init();
    if (index == 1 && skinShip) skinShip->Init();
    if (index == 2 && skinKnife) skinKnife->Init();
    // Both sprites must exist, because indexes 0 and 1 are read below.
    if (btnSprite.size() >= 2)
        for (size_t i = 0; i < btnImage.size(); ++i)
            if (btnImage[i])
                btnImage[i]->SetSprite(static_cast<int>(i) == nowIndex ? btnSprite[1] : btnSprite[0]);
}

// Each widget is optional, and a missing one is skipped. Callers refer to the row on display, so
// this must run again whenever the selection changes.
void SkinView::ShowState(const SkinRecord& row, bool owned, bool inUse, const Ref<Node>& btnGet,
                         const Ref<Label>& getLable, const Ref<Node>& btnAds, const Ref<Node>& usedNow,
                         const Ref<Label>& tLock, const Ref<Label>& tBuff) {
    SkinState s = SkinState::Of(row, owned, inUse, GameData::Single().MaxDepth(), AreaManager::CurrentArea(),
                                LocalInit::Instance && LocalInit::Instance->IsChinese());
    if (btnGet) btnGet->SetActive(s.get);
    // The caption is empty unless the button shows, so the label is left alone in the other
    // states.
    if (getLable && s.get) getLable->SetText(LocalInit::Text(s.caption));
    if (btnAds) btnAds->SetActive(s.ads);
    if (usedNow) usedNow->SetActive(s.inUse);
    if (tLock) {
        tLock->node()->SetActive(s.lock);
        // Set even when hidden, which clears the text left by the previously shown skin.
        tLock->SetText(s.lockText);
    }
    if (tBuff) tBuff->SetText(SkinState::BuffText(row.buff));
}

}  // namespace tl
