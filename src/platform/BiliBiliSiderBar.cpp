/*
 * Adds the side bar steps to the daily gift panel. Awake reads from the platform whether a side
 * bar exists and whether the game was entered through it, and the base class's Start then connects
 * the buttons and refreshes. OpenSideBar asks for the trip and reads the launch state again when
 * the answer comes.
 */
#include "platform/BiliBiliSiderBar.h"

#include "engine/core/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "frame/SoundManager.h"
#include "platform/DesktopPlatform.h"

namespace tl {

TL_REGISTER_COMPONENT(BiliBiliSiderBar);
TL_REGISTER_METHOD(BiliBiliSiderBar, ClickClose);

Ref<BiliBiliSiderBar> BiliBiliSiderBar::Instance;

void BiliBiliSiderBar::Reflect(Reflector& r) {
    DailyGiftView::Reflect(r);
    r("openTTSideBarBtn", openTTSideBarBtn);
    r("rewardText", rewardText);
}

void BiliBiliSiderBar::Awake() {
    ViewBase::Awake();
    Instance = this;
    canOpenTTSideBar = DesktopPlatform::Single().hasSideBar;
    canGetReward = DesktopPlatform::Single().launchedFromSideBar;
}

void BiliBiliSiderBar::OnDestroy() {
    // Another panel may have taken Instance since our Awake; it must not be cleared then.
    if (Instance == this) Instance.Reset();
    ViewBase::OnDestroy();
}

void BiliBiliSiderBar::Connect() {
    Ref<BiliBiliSiderBar> self = this;
    if (openTTSideBarBtn)
        openTTSideBarBtn->onClick.AddListener([self] {
            if (!self) return;
            SoundManager::Play("UIClick");
            self->OpenSideBar();
        });
}

void BiliBiliSiderBar::OpenSideBar() {
    Ref<BiliBiliSiderBar> self = this;
    // The answer's own flag is ignored: what earns the gift is launchedFromSideBar, read afresh.
    DesktopPlatform::Single().NavigateToSideBar([self](bool) {
        if (!self) return;
        self->canGetReward = DesktopPlatform::Single().launchedFromSideBar;
        self->Refresh();
    });
}

void BiliBiliSiderBar::Refresh() {
    bool today = ClaimedToday();
    // Both conditions are needed, so on a platform without a side bar the gift cannot be claimed
    // even if canGetReward is true.
    SetVisible(claimBtn, !today && canOpenTTSideBar && canGetReward);
    // Shows the next claim's amount: with the default rewards 5000 before the first claim and 1000
    // after it.
    if (rewardText) rewardText->text = std::to_string(NextReward());
    SetVisible(openTTSideBarBtn, !canGetReward && !today);
    // Hides the way into the panel where there is no side bar.
    SetVisible(giftBtn, canOpenTTSideBar);
    SetVisible(claimed, today);
}

}  // namespace tl
