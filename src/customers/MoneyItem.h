#pragma once
// MoneyItem: a counter label (meat, fish, coins or bait) that redraws with a half-second count-up
// whenever the player state raises "refresh_money", while it is shown.
#include <any>
#include <string>

#include "config/GameConfig.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace tl {

class Label;

class MoneyItem : public Component {
    TL_COMPONENT_TYPE(MoneyItem)
public:
    static constexpr float kCountTime = 0.5f;

    int number = -1;
    GameConfig::MoneyType mType = GameConfig::MoneyType::Money;
    Ref<Label> numLabel;
    bool useformat = false;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

    void RefreshUI(const std::any& = {});
    void ClickAdd() {}

    // The player state's value for a counter kind.
    static int ValueOf(GameConfig::MoneyType type);
    std::string Format(int value) const;

private:
    Tween sequence_;
};

}  // namespace tl
