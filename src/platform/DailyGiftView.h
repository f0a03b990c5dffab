#pragma once
// DailyGiftView: a coin gift the player may claim once per calendar day, a larger one the first time.
// The BiliBili shortcut and side-bar gifts are two of them; each names its two preference keys. The gift
// button outside the panel opens it; the panel is a pop-up, so Esc and the backdrop close it.
//
// "Claimed today" means the stored date text equals today's (GameData::Today()); the date is written
// and flushed with the coins, so a crash right after a claim cannot give the gift twice.
#include <string>

#include "frame/ViewBase.h"

namespace tl {

class Button;

class DailyGiftView : public ViewBase {
public:
    int firstReward = 5000;
    int secondReward = 1000;

    Ref<Button> claimBtn, giftBtn;
    Ref<Node> claimed;
    // The platform's answer that the gift may be taken now (set by the platform; false until then).
    bool canGetReward = false;

    void Reflect(Reflector& r) override;
    void Start() override;
    void Update() override;

    std::string ClaimDate() const;
    void SetClaimDate(const std::string& day);
    bool IsFirstClaimed() const;
    void SetIsFirstClaimed(bool first);
    bool ClaimedToday() const;
    // The coins the next claim gives.
    int NextReward() const { return IsFirstClaimed() ? secondReward : firstReward; }

    void Show() override;
    void Hide() override { AnimPopupHide(); }
    void ClickClose();
    virtual void Refresh() = 0;
    void ClaimReward();

protected:
    virtual const char* DateKey() const = 0;
    virtual const char* FirstClaimedKey() const = 0;
    // Called from Start after the claim and gift buttons are connected.
    virtual void Connect() {}
    static void SetVisible(const Ref<Button>& button, bool visible);
    static void SetVisible(const Ref<Node>& node, bool visible);
};

}  // namespace tl
