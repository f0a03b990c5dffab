#pragma once
// MoneyItemMax: a counter with its maximum ("value/max": fish or meat against the bag's capacity),
// redrawn with the same count-up as MoneyItem when either changes.
#include <any>
#include <string>

#include "config/GameConfig.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace tl {

class Label;

class MoneyItemMax : public Component {
    TL_COMPONENT_TYPE(MoneyItemMax)
public:
    int number = -1;
    int maxCount = -1;
    GameConfig::MoneyType mType = GameConfig::MoneyType::FishCount;
    Ref<Label> numLabel;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

    void RefreshUI(const std::any& = {});
    void ClickAdd() {}

    static int MaxOf(GameConfig::MoneyType type);

private:
    Tween sequence_;
};

}  // namespace tl
