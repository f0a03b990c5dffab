/*
 * Keeps a label in step with one value of the player state by animating from the number last shown
 * to the current one. Being enabled subscribes to refresh_money and refreshes at once, which
 * catches changes missed while hidden; being disabled unsubscribes and stops the animation. The
 * field number follows the count at every step, so an interrupted count continues from what the
 * label shows.
 */
#include "customers/MoneyItem.h"

#include <cmath>

#include "data/GameData.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/ui/Label.h"
#include "frame/Common.h"
#include "frame/EventKeys.h"
#include "frame/EventManager.h"
#include "localization/LocalInit.h"

namespace tl {

TL_REGISTER_COMPONENT(MoneyItem);

using GameConfig::MoneyType;

void MoneyItem::Reflect(Reflector& r) {
    r("mType", mType);
    r("numLabel", numLabel);
    r("useformat", useformat);
}

int MoneyItem::ValueOf(MoneyType type) {
    auto& data = GameData::Single();
    switch (type) {
        case MoneyType::FishMeatCount:
            return data.FishMeatCount();
        case MoneyType::FishCount:
            return data.FishCount();
        case MoneyType::Money:
            return data.Money();
        case MoneyType::Bait:
            return data.Bait();
    }
    return 0;
}

std::string MoneyItem::Format(int value) const {
    return useformat ? Common::Single().FormatMoney(value) : std::to_string(value);
}

void MoneyItem::OnEnable() {
    EventManager::Single().AddListener(EventKeys::refresh_money, this, &MoneyItem::RefreshUI);
    RefreshUI();
}

void MoneyItem::OnDisable() {
    EventManager::Single().RemoveListener(EventKeys::refresh_money, this, &MoneyItem::RefreshUI);
    sequence_.Kill();
}

void MoneyItem::RefreshUI(const std::any&) {
    if (mType == MoneyType::Bait && GameData::Single().IsBaitUnlimited) {
        // A count still running from before would end on its number and hide the text.
        sequence_.Kill();
        if (numLabel) {
            numLabel->node()->SetLocalScale(glm::vec3(1));
            numLabel->SetText(LocalInit::Text("Unlimited"));
        }
        return;
    }
    int value = ValueOf(mType);
    // number starts at -1, so the first refresh draws even a value of 0; later events that leave
    // this value unchanged do not restart the animation.
    if (value == number) return;
    if (!numLabel) {
        number = value;
        return;
    }
    // The old sequence must stop first, or two counts would write to the same label.
    sequence_.Kill();
    Ref<Label> label = numLabel;
    Ref<MoneyItem> self(this);
    Ref<Node> labelNode = label->node();
    labelNode->SetLocalScale(glm::vec3(0.5f));
    int from = number < 0 ? 0 : number;
    auto count = Tween::Make(
        this, kCountTime, [] {},
        [self, from, value](float k) {
            if (!self) return;
            // Counting from 10 to 25, k = 0.5 gives 17.5, which lround shows as 18.
            self->number = static_cast<int>(std::lround(from + (value - from) * k));
            if (self->numLabel) self->numLabel->SetText(self->Format(self->number));
        });
    count.SetEase(Ease::Linear);
    auto scale = Tween::Make(
        labelNode.get(), kCountTime, [] {},
        [labelNode](float k) {
            if (labelNode) labelNode->SetLocalScale(glm::vec3(0.5f + 0.5f * k));
        });
    // OutBack runs past 1 before settling, so the label briefly grows beyond full size.
    scale.SetEase(Ease::OutBack);
    sequence_ = Sequence::Create().Append(count).Join(scale).AppendCallback([self, value] {
        if (!self) return;
        // The steps are computed in float, which cannot hold every int: a count to 16777217 ends
        // on 16777216. Writing value itself makes the final text exact.
        self->number = value;
        if (self->numLabel) self->numLabel->SetText(self->Format(value));
    });
    sequence_.SetUnscaled();
}

}  // namespace tl
