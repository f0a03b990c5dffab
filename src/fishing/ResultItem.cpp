/*
 * Fills one row of the result list, either for a caught kind or for the run's chests. Both
 * RefreshUI overloads start the pop and then set or hide each badge, so nothing from the copied
 * template shows through.
 */
#include "fishing/ResultItem.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "config/IFishConfig.h"
#include "data/GameData.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fishing/ResultView.h"
#include "fishing/Stars.h"
#include "frame/GrayscaleController.h"
#include "frame/SoundManager.h"

namespace tl {

TL_REGISTER_COMPONENT(ResultItem);

namespace {
// The badge is the label's parent, so switching the parent hides background and number together.
void Badge(const Ref<Label>& label, bool shown) {
    if (label && label->node()->parent()) label->node()->parent()->SetActive(shown);
}
}  // namespace

void ResultItem::Reflect(Reflector& r) {
    r("newTip", newTip);
    r("icon", icon);
    r("tNum", tNum);
    r("star", star);
    r("moneyLabel", moneyLabel);
    r("dScaleLabel", dScaleLabel);
    r("meatLabel", meatLabel);
}

// Only the two fish types yield meat, and a negative scaleCount counts as 0.
int ResultItem::MeatOf(const IFishConfig& config) {
    bool fish = config.type == static_cast<int>(GameConfig::FishType::Fish) ||
                config.type == static_cast<int>(GameConfig::FishType::ActivityFish);
    return fish ? std::max(config.scaleCount, 0) : 0;
}

// The screen runs on real time, so the pop does too.
void ResultItem::PopIn() {
    SoundManager::Play("PopOff", kPopVolume);
    // Set to zero first, so that the tween grows the row from nothing.
    node()->SetLocalScale(glm::vec3(0));
    tween::Scale(node(), 1.f, kPopTime).SetUnscaled();
}

void ResultItem::RefreshUI(const IFishConfig& config, int num, bool isNew) {
    PopIn();
    if (tNum) tNum->SetText("x" + std::to_string(num));
    if (newTip) newTip->SetActive(isNew);
    if (icon) icon->sprite = config.FishIcon();
    if (star) star->SetStar(config.star, false);
    if (moneyLabel) {
        bool seafood = config.type == static_cast<int>(GameConfig::FishType::SeaFood);
        Badge(moneyLabel, seafood);
        // The price is rounded per piece, while ResultView rounds the whole sum, so the two need
        // not multiply out: cash 4 with a 10 percent bonus shows 4, yet three pieces bring 13.
        moneyLabel->SetText(std::to_string(ResultView::WithBonus(config.cash, GameData::Single().Buff())));
    }
    Badge(dScaleLabel, false);
    int meat = MeatOf(config);
    Badge(meatLabel, meat > 0);
    if (meatLabel) meatLabel->SetText(std::to_string(meat));
}

void ResultItem::RefreshUI(const SpritePtr& iconSp, int num, int dScaleCount) {
    PopIn();
    if (tNum) tNum->SetText("x" + std::to_string(num));
    if (newTip) newTip->SetActive(false);
    if (icon) icon->sprite = iconSp;
    if (star) star->SetStar(0, false);
    Badge(moneyLabel, false);
    Badge(meatLabel, false);
    if (dScaleLabel) {
        // Chests without scales still get a row, but no scale badge.
        Badge(dScaleLabel, dScaleCount > 0);
        dScaleLabel->SetText(std::to_string(dScaleCount));
    }
}

}  // namespace tl
