#pragma once
// BiliBiliSiderBar: the gift for coming into the game from BiliBili's side bar, 5000 coins the first
// time and 1000 on each later day. A player who came in another way is offered the way to the side bar.
#include "platform/DailyGiftView.h"

namespace tl {

class Label;

class BiliBiliSiderBar : public DailyGiftView {
    TL_COMPONENT_TYPE(BiliBiliSiderBar)
public:
    static constexpr const char* kClaimDateKey = "SiderBarClaimDate";
    static constexpr const char* kIsFirstClaimedKey = "SiderBarIsFirstClaimed";
    static Ref<BiliBiliSiderBar> Instance;

    Ref<Button> openTTSideBarBtn;
    Ref<Label> rewardText;
    // The platform has a side bar (set by the platform).
    bool canOpenTTSideBar = false;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnDestroy() override;
    void Refresh() override;
    // The close button and the backdrop (the scene calls methods of the type it names).
    void ClickClose() { DailyGiftView::ClickClose(); }
    void OpenSideBar();

protected:
    const char* DateKey() const override { return kClaimDateKey; }
    const char* FirstClaimedKey() const override { return kIsFirstClaimedKey; }
    void Connect() override;
};

}  // namespace tl
