#pragma once
// BiliBiliAddShortCut: the gift for adding the game to the phone's desktop on BiliBili, 5000 coins the
// first time and 1000 on each later day. Until the platform says the shortcut exists, the panel offers
// to add it; then it offers the claim; once claimed today it shows the claimed marker.
#include "platform/DailyGiftView.h"

namespace tl {

class BiliBiliAddShortCut : public DailyGiftView {
    TL_COMPONENT_TYPE(BiliBiliAddShortCut)
public:
    static constexpr const char* kClaimDateKey = "AddShortCutClaimDate";
    static constexpr const char* kIsFirstClaimedKey = "AddShortCutIsFirstClaimed";
    static Ref<BiliBiliAddShortCut> Instance;

    Ref<Button> addShortCutBtn;
    // Set by the platform.
    bool canAddShortcut = false;
    bool isIOS = false;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnDestroy() override;
    void Refresh() override;
    // The close button and the backdrop (the scene calls methods of the type it names).
    void ClickClose() { DailyGiftView::ClickClose(); }
    // Asks the platform to add the shortcut; its answer may allow the claim.
    void AddShortcut();

protected:
    const char* DateKey() const override { return kClaimDateKey; }
    const char* FirstClaimedKey() const override { return kIsFirstClaimedKey; }
    void Connect() override;
};

}  // namespace tl
