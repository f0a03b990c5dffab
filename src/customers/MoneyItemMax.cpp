/*
 * Shows a value with its capacity as "value/max", taking the value from MoneyItem::ValueOf and the
 * capacity from MaxOf. RefreshUI runs on enable and on each refresh_money event, and animates only
 * when one of the two differs from what was last recorded. The value counts up or down while the
 * maximum switches at once.
 */
#include "customers/MoneyItemMax.h"

#include <cmath>

#include "customers/MoneyItem.h"
#include "data/GameData.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/Label.h"
#include "frame/EventKeys.h"
#include "frame/EventManager.h"

namespace tl {

TL_REGISTER_COMPONENT(MoneyItemMax);

using GameConfig::MoneyType;

void MoneyItemMax::Reflect(Reflector& r) {
    r("mType", mType);
    r("numLabel", numLabel);
}

int MoneyItemMax::MaxOf(MoneyType type) {
    // Fish and meat share one bag capacity; other kinds have none and give 0.
    return type == MoneyType::FishMeatCount || type == MoneyType::FishCount
               ? GameData::Single().MaxBagCapacity()
               : 0;
}

void MoneyItemMax::OnEnable() {
    EventManager::Single().AddListener(EventKeys::refresh_money, this, &MoneyItemMax::RefreshUI);
    RefreshUI();
}

void MoneyItemMax::OnDisable() {
    EventManager::Single().RemoveListener(EventKeys::refresh_money, this, &MoneyItemMax::RefreshUI);
    sequence_.Kill();
}

void MoneyItemMax::RefreshUI(const std::any&) {
    int value = MoneyItem::ValueOf(mType);
    int max = MaxOf(mType);
    if (value == number && max == maxCount) return;
    // Stored before the animation starts because show reads maxCount at each step. If only the
    // capacity grows from 20 to 30 with 12 held, the text goes to 12/30 and the label repeats its
    // scaling.
    maxCount = max;
    if (!numLabel) {
        number = value;
        return;
    }
    sequence_.Kill();
    Ref<MoneyItemMax> self(this);
    Ref<Node> labelNode = numLabel->node();
    labelNode->SetLocalScale(glm::vec3(0.5f));
    // Before the first draw number is -1, and the count then starts from 0.
    int from = number < 0 ? 0 : number;
    auto show = [self](int v) {
        if (self && self->numLabel)
            self->numLabel->SetText(std::to_string(v) + "/" + std::to_string(self->maxCount));
    };
    auto count = Tween::Make(
        this, MoneyItem::kCountTime, [] {},
        [self, from, value, show](float k) {
            if (!self) return;
            self->number = static_cast<int>(std::lround(from + (value - from) * k));
            show(self->number);
        });
    count.SetEase(Ease::Linear);
    auto scale = Tween::Make(
        labelNode.get(), MoneyItem::kCountTime, [] {},
        [labelNode](float k) {
            if (labelNode) labelNode->SetLocalScale(glm::vec3(0.5f + 0.5f * k));
        });
    scale.SetEase(Ease::OutBack);
    // Both tweens run side by side, and the callback after them sets the exact value in case float
    // steps rounded it.
    sequence_ = Sequence::Create().Append(count).Join(scale).AppendCallback([self, value, show] {
        if (!self) return;
        self->number = value;
        show(value);
    });
    sequence_.SetUnscaled();
}

}  // namespace tl
