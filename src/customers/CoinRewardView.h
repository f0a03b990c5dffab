#pragma once
// CoinRewardView: the pop-up after a customer has paid. Shows the coins with the income bonus of the
// skins in use and any dragon scales, and pays them once, or three times over after a rewarded
// advertisement. The callback (the next customer) runs once, with whichever button took the reward.
#include <functional>

#include "frame/ViewBase.h"

namespace tl {

class Label;

class CoinRewardView : public ViewBase {
    TL_COMPONENT_TYPE(CoinRewardView)
public:
    static Ref<CoinRewardView> Instance;
    // Set by the first-play guide: it looks at the player state again once a reward is closed.
    static inline void (*checkUpgrade)() = nullptr;

    Ref<Label> coinNumText, coinNumTextX3, linNumText, linNumTextX3;
    Ref<Node> linObj_1, linObj_x3;
    int currentRewardMoney = 0;
    int currentRewardLin = 0;
    std::function<void()> callBack;

    void Awake() override;
    void OnDestroy() override;
    bool OnBack() override;
    void Reflect(Reflector& r) override;

    // The screen's own Show() stays reachable beside the reward's.
    using ViewBase::Show;
    void Show(int coinNum, int linNum, std::function<void()> call);
    void GetRewardClick();
    void GetRewardX3Click();
    void Close();

    // coinNum × (1 + (roleBf + shipBf) / 100) in single precision, halves to the even neighbour.
    static int WithBonus(int coinNum, int roleBf, int shipBf);
    static std::string X3Text(int n);

private:
    void Take(int times);
    void RefreshLabels();
};

}  // namespace tl
