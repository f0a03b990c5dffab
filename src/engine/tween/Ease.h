#pragma once
// Easing functions: progress 0..1 in, eased progress out (back and elastic overshoot outside 0..1).
// In prefab JSON an ease is written by name ("OutBack") or by number.
#include "engine/core/Reflect.h"

namespace tl {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    COUNT
};

constexpr float kBackOvershoot = 1.70158f;

// overshoot: how far back eases go past their ends; for elastic eases it is the amplitude (at least 1).
float EaseValue(Ease ease, float t, float overshoot = kBackOvershoot);
const char* EaseName(Ease ease);
// false for an unknown name.
bool ParseEase(const std::string& name, Ease& out);

TL_DECLARE_FIELD_IO(Ease);

}  // namespace tl
