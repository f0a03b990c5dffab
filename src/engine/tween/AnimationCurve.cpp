/*
 * Stores keyframes sorted by time and evaluates them as a smooth curve, with JSON reading and
 * writing. The constructor, the two factory functions and Read go through SetKeys, which sorts;
 * AddKey inserts in place. Evaluate relies on that order for its binary search.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace tl {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Giving both ends the slope of the line makes the cubic collapse to a straight line. Equal
    // times would divide by zero, so the slope is then 0.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    // The stable sort keeps keys with equal times in the order given; AddKey likewise inserts
    // after its equals.
    std::stable_sort(keys_.begin(), keys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

void AnimationCurve::AddKey(Keyframe key) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The two tests above leave time strictly between the first and last key, so hi is neither
    // begin nor end and hi - 1 is valid.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *hi;
    const Keyframe& a = *(hi - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    // An infinite tangent is a step: hold the left key until the next one.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are in value per unit of time, so dt scales them to the segment. For EaseInOut at
    // 0.25 only h01 counts: 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

void FieldIO<AnimationCurve>::Read(const Json& j, AnimationCurve& v, LoadContext& ctx) {
    const Json* rows = &j;
    if (j.is_object()) {
        auto it = j.find("keys");
        if (it == j.end()) return ctx.Error("a curve object needs \"keys\"");
        rows = &*it;
    }
    if (!rows->is_array()) return ctx.Error("a curve is a list of [time, value, inTangent, outTangent]");
    // Rows are gathered here first, so a malformed row returns with v unchanged.
    std::vector<Keyframe> keys;
    for (auto& row : *rows) {
        Keyframe k;
        if (row.is_array() && row.size() >= 2 && row.size() <= 4 &&
            std::all_of(row.begin(), row.end(), [](auto& x) { return x.is_number(); })) {
            k.time = row[0].get<float>();
            k.value = row[1].get<float>();
            if (row.size() > 2) k.inTangent = row[2].get<float>();
            if (row.size() > 3) k.outTangent = row[3].get<float>();
        } else if (row.is_object()) {
            k.time = row.value("time", 0.f);
            k.value = row.value("value", 0.f);
            k.inTangent = row.value("inTangent", 0.f);
            k.outTangent = row.value("outTangent", 0.f);
        } else {
            return ctx.Error("a curve key is [time, value] or [time, value, inTangent, outTangent]");
        }
        keys.push_back(k);
    }
    v.SetKeys(std::move(keys));
}

void FieldIO<AnimationCurve>::Write(Json& j, const AnimationCurve& v) {
    j = Json::array();
    for (auto& k : v.keys()) j.push_back({k.time, k.value, k.inTangent, k.outTangent});
}

}  // namespace tl
