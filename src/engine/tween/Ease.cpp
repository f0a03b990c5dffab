/*
 * Maps linear progress to eased progress for each Ease value, and converts eases to and from names
 * and JSON. EaseValue is the single entry point for the maths; the bounce and elastic families are
 * built from one "out" function each, mirrored for "in" and joined at half height for "in-out".
 * The name table ties the enum to its text and is indexed by the enum's number.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

namespace tl {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness, each shifted sideways and up. As 7.5625 is 2.75 squared, the
// first reaches 1 at t = 1/2.75; the next dips to 0.75 at 1.5/2.75 and is back at 1 at 2/2.75, so
// the pieces meet without a jump.
float BounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float ElasticOut(float t, float amplitude) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float period = 0.3f;
    // An amplitude below 1 would put 1 / a outside the domain of asin.
    float a = std::max(amplitude, 1.f);
    // The phase shift makes the formula start at 0: at t = 0 the sine is -1 / a, so a * (-1 / a) +
    // 1 = 0.
    float s = period / (2 * kPi) * std::asin(1 / a);
    return a * std::pow(2.f, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
}

const char* const kNames[] = {
    "Linear",    "InSine",    "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",  "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InExpo",
    "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",      "InOutCirc", "InBack",     "OutBack",
    "InOutBack", "InElastic", "OutElastic", "InOutElastic", "InBounce",  "OutBounce",  "InOutBounce"};
// Checks the count only; the names must also be kept in the enum's order by hand.
static_assert(std::size(kNames) == static_cast<size_t>(Ease::COUNT));

}  // namespace

float EaseValue(Ease ease, float t, float overshoot) {
    // Pins both ends exactly. InExpo, for one, would otherwise give 2^-10, about 0.001, at t = 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float s = overshoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            float u = t - 1;
            return 1 - 8 * u * u * u * u;
        }
        case Ease::InExpo:
            return std::pow(2.f, 10 * (t - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.f, 20 * t - 10) : 1 - 0.5f * std::pow(2.f, -20 * t + 10);
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: {
            float u = t - 1;
            return std::sqrt(1 - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
            float u = 2 * t - 2;
            return 0.5f * (std::sqrt(1 - u * u) + 1);
        }
        case Ease::InBack:
            // Negative while t < s / (s + 1), which is about 0.63 for the default overshoot.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            // Both branches give 0.5 at the middle whatever s2 is: u = 1 becomes -1, and 0.5 *
            // (-(s2 + 1) + s2 + 2) = 0.5.
            float s2 = s * 1.525f;
            float u = t * 2;
            if (u < 1) return 0.5f * (u * u * ((s2 + 1) * u - s2));
            u -= 2;
            return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
        }
        case Ease::InElastic:
            return 1 - ElasticOut(1 - t, s);
        case Ease::OutElastic:
            return ElasticOut(t, s);
        case Ease::InOutElastic:
            return t < 0.5f ? 0.5f * (1 - ElasticOut(1 - 2 * t, s)) : 0.5f * ElasticOut(2 * t - 1, s) + 0.5f;
        case Ease::InBounce:
            // Turning the "out" curve round in both time and value gives the "in" curve.
            return 1 - BounceOut(1 - t);
        case Ease::OutBounce:
            return BounceOut(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1 - BounceOut(1 - 2 * t)) : 0.5f * BounceOut(2 * t - 1) + 0.5f;
        case Ease::COUNT:
            break;
    }
    return t;
}

const char* EaseName(Ease ease) {
    auto i = static_cast<size_t>(ease);
    return i < std::size(kNames) ? kNames[i] : "Linear";
}

// The match is exact and case-sensitive; out is left untouched when no name fits.
bool ParseEase(const std::string& name, Ease& out) {
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (name == kNames[i]) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

void FieldIO<Ease>::Read(const Json& j, Ease& v, LoadContext& ctx) {
    if (j.is_string()) {
        if (!ParseEase(j.get<std::string>(), v))
            ctx.Error("unknown ease \"" + j.get<std::string>() +
                      "\" (names like \"OutQuad\", \"InOutBack\")");
        return;
    }
    // Numbers follow the enum's order, so 5 means OutQuad. Inserting or moving an enumerator
    // changes the meaning of numbers already saved; Write avoids this by storing names.
    if (j.is_number_integer()) {
        auto n = j.get<long long>();
        if (n < 0 || n >= static_cast<long long>(Ease::COUNT)) return ctx.Error("ease number out of range");
        v = static_cast<Ease>(n);
        return;
    }
    ctx.Error("an ease is a name such as \"OutQuad\"");
}

void FieldIO<Ease>::Write(Json& j, const Ease& v) { j = EaseName(v); }

}  // namespace tl
