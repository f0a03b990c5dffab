/*
 * Shows what a customer pays and hands it over once. Show stores the amounts and the callback, a
 * button leads to Take with a factor of 1 or 3, and Take credits GameData, runs the callback and
 * closes. A non-empty callBack marks a reward still open: both buttons and the advertisement's
 * answer test it, and Take empties it.
 */
#include "customers/CoinRewardView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/MethodRegistry.h"
#include "frame/SoundManager.h"
#include "frame/TextFormat.h"
#include "frame/Tips.h"
#include "localization/LocalInit.h"
#include "platform/AdsBridge.h"
#include "platform/RewardAdPoint.h"

namespace tl {

TL_REGISTER_COMPONENT(CoinRewardView);
TL_REGISTER_METHOD(CoinRewardView, GetRewardClick);
TL_REGISTER_METHOD(CoinRewardView, GetRewardX3Click);

Ref<CoinRewardView> CoinRewardView::Instance;

namespace {

// Multiplies in 64 bits and caps at the int maximum, so tripling 1,000,000,000 gives 2,147,483,647
// instead of overflowing.
int Times(int n, int times) {
    long long v = static_cast<long long>(n) * times;
    return static_cast<int>(std::min<long long>(v, std::numeric_limits<int>::max()));
}

}  // namespace

void CoinRewardView::Reflect(Reflector& r) {
    ViewBase::Reflect(r);
    r("coinNumText", coinNumText);
    r("coinNumTextX3", coinNumTextX3);
    r("linNumText", linNumText);
    r("linNumTextX3", linNumTextX3);
    r("linObj_1", linObj_1);
    r("linObj_x3", linObj_x3);
}

void CoinRewardView::Awake() {
    ViewBase::Awake();
    Instance = this;
}

// Esc takes the plain reward: the pop-up must not close with the payment left behind.
bool CoinRewardView::OnBack() {
    GetRewardClick();
    return true;
}

void CoinRewardView::OnDestroy() {
    if (Instance == this) Instance.Reset();
    ViewBase::OnDestroy();
}

// With bonuses of 10 and 15 the factor is 1.25: 10 coins make 12.5 and become 12, while 30 make
// 37.5 and become 38. The limit is tested before the cast because converting a float beyond the
// int range is undefined.
int CoinRewardView::WithBonus(int coinNum, int roleBf, int shipBf) {
    float factor = 1.f + static_cast<float>(roleBf + shipBf) * 0.01f;
    float v = std::nearbyintf(static_cast<float>(coinNum) * factor);
    if (v >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

std::string CoinRewardView::X3Text(int n) { return std::to_string(n) + "<color=#EECC00>x3</color>"; }

// The call must not be empty, since the buttons take an empty callBack for a reward already paid.
// The income bonus goes on the coins alone; linNum is kept as given.
void CoinRewardView::Show(int coinNum, int linNum, std::function<void()> call) {
    callBack = std::move(call);
    auto& buff = GameData::Single().Buff();
    currentRewardMoney = WithBonus(coinNum, buff.roleBf, buff.shipBf);
    currentRewardLin = linNum;
    AnimPopupShow();
    RefreshLabels();
    SoundManager::Play("Coin");
}

void CoinRewardView::RefreshLabels() {
    if (coinNumText) coinNumText->SetText(std::to_string(currentRewardMoney));
    if (coinNumTextX3) coinNumTextX3->SetText(X3Text(currentRewardMoney));
    bool lin = currentRewardLin > 0;
    if (linObj_1) linObj_1->SetActive(lin);
    if (linObj_x3) linObj_x3->SetActive(lin);
    if (lin) {
        if (linNumText) linNumText->SetText(std::to_string(currentRewardLin));
        if (linNumTextX3) linNumTextX3->SetText(X3Text(currentRewardLin));
    }
}

// The amounts are credited before the callback runs, because the customer manager's callback draws
// the next customer and saves, and that save has to include the payment.
void CoinRewardView::Take(int times) {
    auto& data = GameData::Single();
    if (currentRewardLin > 0) {
        if (!data.dataMap.longMen) data.dataMap.longMen.emplace();
        auto& cnob = data.dataMap.longMen->cnob;
        cnob = static_cast<int>(std::min<long long>(
            static_cast<long long>(cnob) + Times(currentRewardLin, times), std::numeric_limits<int>::max()));
    }
    data.AddMoney(Times(currentRewardMoney, times));
    // Taken once: a second press (or a late advertisement reward) finds nothing left to pay.
    currentRewardMoney = 0;
    currentRewardLin = 0;
    // Moved out before it is called, so anything the callback sets off already sees this reward as
    // taken.
    auto call = std::move(callBack);
    callBack = nullptr;
    if (call) call();
    Close();
}

void CoinRewardView::GetRewardClick() {
    if (!callBack) return;
    SoundManager::Play("UIClick");
    Take(1);
    AdsBridge::Instance().ShowInterstitial(AdKeys::key1);
}

void CoinRewardView::GetRewardX3Click() {
    if (!callBack) return;
    SoundManager::Play("UIClick");
    Ref<CoinRewardView> self(this);
    AdsBridge::Instance().ShowReward(
        AdKeys::key1,
        [self] {
            // The plain button may have taken the reward while the advertisement ran; the empty
            // callBack then stops a second payment.
            if (!self || !self->callBack) return;
            // Worked out before Take, which sets currentRewardMoney to 0.
            int coins = Times(self->currentRewardMoney, 3);
            self->Take(3);
            Tips::Show(FillText(LocalInit::Text("adcoinreward"), {std::to_string(coins)}));
        },
        nullptr, PointName(RewardAdPoint::三倍结算));
}

void CoinRewardView::Close() {
    GameData::Single().SaveData();
    AnimPopupHide();
    if (checkUpgrade) checkUpgrade();
}

}  // namespace tl
