#pragma once
// AnimationCurve: keys with in/out tangents, evaluated piecewise as cubic Hermite segments and held at
// the first/last key's value outside them.
//
// Prefab JSON: [[time, value, inTangent, outTangent], ...] (tangents may be left out: flat), or
// {"keys": [...]} with the same rows.
#include <vector>

#include "engine/core/Reflect.h"

namespace tl {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // (0, 0) to (1, 1) with flat tangents: the smooth step 3t^2 - 2t^3.
    static AnimationCurve EaseInOut(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    static AnimationCurve Linear(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    void AddKey(Keyframe key);
    bool empty() const { return keys_.empty(); }
    // Value of the first and the last key (0 for an empty curve).
    float startValue() const { return keys_.empty() ? 0 : keys_.front().value; }
    float endValue() const { return keys_.empty() ? 0 : keys_.back().value; }
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    std::vector<Keyframe> keys_;  // sorted by time
};

TL_DECLARE_FIELD_IO(AnimationCurve);

}  // namespace tl
