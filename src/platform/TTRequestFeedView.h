#pragma once
// TTRequestFeedView: TikTok's one-time gift of 10000 coins for subscribing to the game's feed. The open
// button on the main screen stays until the gift is taken; the panel offers the subscription, then the
// claim. "SideBarClaimed" remembers the gift for good, so after it no button of the feed gift shows.
#include "frame/ViewBase.h"

namespace tl {

class Button;

class TTRequestFeedView : public ViewBase {
    TL_COMPONENT_TYPE(TTRequestFeedView)
public:
    static constexpr const char* kClaimedKey = "SideBarClaimed";
    static constexpr int kReward = 10000;
    static Ref<TTRequestFeedView> Instance;

    Ref<Button> openBtn, subscribeBtn, claimBtn;
    bool isClaimed = false;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    bool IsClaimed() const { return isClaimed; }
    void SetIsClaimed(bool claimed);

    // Asks the platform whether the player is subscribed; the answer redraws the buttons.
    void Check();
    void RefreshUI(bool isSubscribed);
    void Subscribe();
    void ClaimReward();
    void Show() override { AnimPopupShow(); }
    void Hide() override { Close(); }
    void Close() { AnimPopupHide(); }
    // The close button and the backdrop.
    void ClickClose();
};

}  // namespace tl
