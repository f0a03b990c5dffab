/*
 * Adds the shortcut steps to the daily gift panel: Awake takes the platform's state, the base
 * class's Start then calls Connect and Refresh, and AddShortcut updates the state from the
 * platform's answer. With its three parts present, the panel shows one of them at a time: the
 * claimed marker, the claim button or the add button.
 */
#include "platform/BiliBiliAddShortCut.h"

#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/MethodRegistry.h"
#include "frame/SoundManager.h"
#include "platform/DesktopPlatform.h"

namespace tl {

TL_REGISTER_COMPONENT(BiliBiliAddShortCut);
TL_REGISTER_METHOD(BiliBiliAddShortCut, ClickClose);

Ref<BiliBiliAddShortCut> BiliBiliAddShortCut::Instance;

void BiliBiliAddShortCut::Reflect(Reflector& r) {
    DailyGiftView::Reflect(r);
    r("addShortCutBtn", addShortCutBtn);
}

void BiliBiliAddShortCut::Awake() {
    ViewBase::Awake();
    Instance = this;
    // The platform's answers of this start: can a shortcut be added, and is there one already.
    canAddShortcut = true;
    // Must be set before Start, whose first Refresh chooses the buttons by it.
    canGetReward = DesktopPlatform::Single().shortcutAdded;
}

void BiliBiliAddShortCut::OnDestroy() {
    // Clears the pointer only if it is still ours, so a newer panel that took it over in its Awake
    // stays registered.
    if (Instance == this) Instance.Reset();
    ViewBase::OnDestroy();
}

void BiliBiliAddShortCut::Connect() {
    Ref<BiliBiliAddShortCut> self = this;
    if (addShortCutBtn)
        addShortCutBtn->onClick.AddListener([self] {
            if (!self) return;
            SoundManager::Play("UIClick");
            self->AddShortcut();
        });
}

void BiliBiliAddShortCut::AddShortcut() {
    Ref<BiliBiliAddShortCut> self = this;
    DesktopPlatform::Single().AddShortcut([self](bool added) {
        // The answer may come after the panel was destroyed.
        if (!self) return;
        self->canGetReward = added;
        self->Refresh();
    });
}

void BiliBiliAddShortCut::Refresh() {
    bool today = ClaimedToday();
    SetVisible(claimBtn, !today && canGetReward);
    SetVisible(addShortCutBtn, !canGetReward && !today);
    SetVisible(claimed, today);
}

}  // namespace tl
