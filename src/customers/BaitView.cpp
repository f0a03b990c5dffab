/*
 * Runs the bait pop-up, which trades rewarded advertisements for bait. Show resets the visit and
 * draws the step through Init; ClickConform asks for an advertisement, whose success calls
 * Rewarded to raise the count in GameData, pay out, save and redraw. The progress itself is held
 * in GameData, so Step reads it afresh each time. The view keeps only watchedAds, which decides
 * whether closing brings an interstitial.
 */
#include "customers/BaitView.h"

#include "data/GameData.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/MethodRegistry.h"
#include "engine/ui/UITweens.h"
#include "frame/GrayscaleController.h"
#include "frame/SoundManager.h"
#include "frame/TextFormat.h"
#include "frame/Tips.h"
#include "localization/LocalInit.h"
#include "platform/AdDisplayManager.h"
#include "platform/AdsBridge.h"
#include "platform/RewardAdPoint.h"

namespace tl {

TL_REGISTER_COMPONENT(BaitView);
TL_REGISTER_METHOD(BaitView, ClickConform);
TL_REGISTER_METHOD(BaitView, ClickClose);

Ref<BaitView> BaitView::Instance;

void BaitView::Reflect(Reflector& r) {
    ViewBase::Reflect(r);
    r("fill", fill);
    r("btnConform", btnConform);
    r("part1", part1);
    r("part2", part2);
    r("part3", part3);
}

void BaitView::Awake() {
    ViewBase::Awake();
    Instance = this;
}

bool BaitView::OnBack() {
    ClickClose();
    return true;
}

void BaitView::OnDestroy() {
    // A newer view may already have taken Instance, so it is cleared only while it still points
    // here.
    if (Instance == this) Instance.Reset();
    ViewBase::OnDestroy();
}

int BaitView::Step() {
    auto& data = GameData::Single();
    return data.IsBaitUnlimited ? kSteps : data.BaitAds();
}

float BaitView::FillFor(int step) {
    switch (step) {
        case 1:
            return 0.25f;
        case 2:
            return 0.65f;
        case 3:
            return 1.f;
        default:
            return 0.f;
    }
}

void BaitView::Show() {
    SoundManager::Play("UIClick");
    AnimPopupShow();
    watchedAds = false;
    Init();
    AdDisplayManager::ShowLongCustomAd(true);
}

void BaitView::Init() {
    int a = Step();
    if (fill) {
        // Stops a fill still running from an earlier Init, so two tweens never pull the bar to
        // different ends.
        Tween::KillAll(fill.get());
        tween::FillAmount(fill.get(), FillFor(a), kFillTime).SetEase(Ease::Linear).SetUnscaled();
    }
    if (btnConform) btnConform->SetActive(!GameData::Single().IsBaitUnlimited);
    const std::vector<Ref<GrayscaleController>>* parts[] = {&part1, &part2, &part3};
    // A picture loses its grey once its step is reached: at step 2 the first two are coloured and
    // the third stays grey.
    for (int i = 0; i < kSteps; ++i)
        for (auto& g : *parts[i])
            if (g) g->SetGrayscale(a < i + 1 ? 1.f : 0.f);
}

void BaitView::ClickConform() {
    SoundManager::Play("UIClick");
    auto& data = GameData::Single();
    if (data.BaitAds() >= kSteps || data.IsBaitUnlimited) return;
    // The view can be gone by the time the advertisement ends, so the callback tests this
    // reference first.
    Ref<BaitView> self(this);
    AdsBridge::Instance().ShowReward(
        AdKeys::key1,
        [self] {
            if (self) self->Rewarded();
        },
        [](const std::string& error) { Tips::Show(error); }, PointName(RewardAdPoint::加鱼饵));
}

// Relies on the raised count to choose the payment, so the count goes up first. The third reward
// sets it back to 0; from then on Step reports 3 only through IsBaitUnlimited.
void BaitView::Rewarded() {
    auto& data = GameData::Single();
    watchedAds = true;
    data.SetBaitAds(data.BaitAds() + 1);
    if (data.BaitAds() == 1) {
        data.SetBait(data.Bait() + kFirstBait);
        Tips::Show(FillText(LocalInit::Text("adbaitreward"), {std::to_string(kFirstBait)}));
    } else if (data.BaitAds() == 2) {
        data.SetBait(data.Bait() + kSecondBait);
        Tips::Show(FillText(LocalInit::Text("adbaitreward"), {std::to_string(kSecondBait)}));
    } else {
        data.SetBaitAds(0);
        data.SetBaitTime();
        Tips::Show(LocalInit::Text("adbaitunlimited"));
    }
    data.SaveData();
    Init();
}

void BaitView::ClickClose() {
    SoundManager::Play("UIClick");
    AnimPopupHide([] {
        AdDisplayManager::ShowLongCustomAd(false);
        AdDisplayManager::ShowMainCustomAd(true);
    });
    if (!watchedAds) AdsBridge::Instance().ShowInterstitial(AdKeys::key1);
}

}  // namespace tl
