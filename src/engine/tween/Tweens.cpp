/*
 * Builds ready-made tweens for nodes, numbers and delayed calls. Simple moves, turns and scales
 * hand a getter and a setter to To, which reads the start value when the tween begins. Paths,
 * shakes and counters go to Tween::Make directly, because their begin step prepares shared state
 * that each later apply step reads. The lambdas hold that state through shared pointers, so it
 * outlives the factory call, and begin has to run before apply.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/core/Node.h"
#include "engine/core/Random.h"

namespace tl::tween {

glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
    // q and -q are the same rotation, so flipping b when the dot product is negative selects the
    // shorter arc.
    glm::quat bb = glm::dot(a, b) < 0 ? -b : b;
    if (t >= 0 && t <= 1) return glm::slerp(a, bb, t);
    // Overshoot: continue the rotation past the ends.
    glm::quat delta = bb * glm::inverse(a);
    // Scaling the angle extends the arc: for a 90 degree turn, t = 1.1 gives 99 degrees about the
    // same axis.
    float angle = glm::angle(delta);
    if (angle < 1e-6f) return a;
    return glm::normalize(glm::angleAxis(angle * t, glm::axis(delta)) * a);
}

Tween Move(Node* node, glm::vec3 to, float duration) {
    return To<glm::vec3>(
        node, [node] { return node->position(); }, [node](const glm::vec3& p) { node->SetPosition(p); }, to,
        duration);
}

Tween LocalMove(Node* node, glm::vec3 to, float duration) {
    return To<glm::vec3>(
        node, [node] { return node->localPosition(); },
        [node](const glm::vec3& p) { node->SetLocalPosition(p); }, to, duration);
}

Tween LocalMoveAxis(Node* node, int axis, float to, float duration) {
    axis = std::clamp(axis, 0, 2);
    return To<float>(
        node, [node, axis] { return node->localPosition()[axis]; },
        [node, axis](const float& v) {
            // The position is read afresh on each update, so tweens on the other two axes keep
            // their progress.
            glm::vec3 p = node->localPosition();
            p[axis] = v;
            node->SetLocalPosition(p);
        },
        to, duration);
}

Tween Path(Node* node, std::vector<glm::vec3> points, float duration, bool local) {
    // The curve can't be built yet, since its first point is the node's position at the start. The
    // outer shared_ptr lets both lambdas see it and keeps them copyable, as std::function
    // requires.
    auto curve = std::make_shared<std::unique_ptr<PathCurve>>();
    auto t = Tween::Make(
        node, duration,
        [node, curve, points = std::move(points), local] {
            std::vector<glm::vec3> all;
            all.push_back(local ? node->localPosition() : node->position());
            all.insert(all.end(), points.begin(), points.end());
            *curve = std::make_unique<PathCurve>(std::move(all));
        },
        [node, curve, local](float e) {
            glm::vec3 p = (*curve)->At(e);
            if (local)
                node->SetLocalPosition(p);
            else
                node->SetPosition(p);
        });
    t.SetEase(Ease::Linear);
    return t;
}

Tween Rotate(Node* node, glm::vec3 eulerDegrees, float duration) {
    return To<glm::quat>(
        node, [node] { return node->rotation(); }, [node](const glm::quat& q) { node->SetRotation(q); },
        QuatFromEuler(eulerDegrees), duration);
}

Tween LocalRotate(Node* node, glm::vec3 eulerDegrees, float duration) {
    return To<glm::quat>(
        node, [node] { return node->localRotation(); },
        [node](const glm::quat& q) { node->SetLocalRotation(q); }, QuatFromEuler(eulerDegrees), duration);
}

Tween Scale(Node* node, glm::vec3 to, float duration) {
    return To<glm::vec3>(
        node, [node] { return node->localScale(); }, [node](const glm::vec3& s) { node->SetLocalScale(s); },
        to, duration);
}

namespace {

// Offsets of a shake: one per change of direction, the last one zero.
std::vector<glm::vec3> ShakePoints(float duration, glm::vec3 strength, const ShakeOptions& o, bool planar) {
    // With duration 0.5 and vibrato 10, n is 5: four offsets scaled by 1, 0.75, 0.5 and 0.25, then
    // the zero. The minimum of 2 keeps at least one real offset and the divisor n - 1 above zero.
    int n = std::max(2, static_cast<int>(std::round(duration * std::max(o.vibrato, 1))));
    std::vector<glm::vec3> pts;
    float angle = Random::Range(0.f, 360.f);
    for (int i = 0; i < n - 1; ++i) {
        float k = o.fadeOut ? 1.f - static_cast<float>(i) / (n - 1) : 1.f;
        if (i > 0) angle = angle + 180 + Random::Range(-o.randomness, o.randomness);
        float rad = angle * std::numbers::pi_v<float> / 180;
        glm::vec3 dir = planar ? glm::vec3(std::cos(rad), std::sin(rad), 0)
                               : glm::vec3(std::cos(rad), std::sin(rad), std::cos(rad * 0.7f + 1));
        // With strength on z alone, z follows the full angle, so a half turn reverses the swing;
        // the general formula turns z by only 0.7 of it.
        if (!planar && strength.x == 0 && strength.y == 0) dir = glm::vec3(0, 0, std::cos(rad));
        pts.push_back(dir * strength * k);
    }
    pts.push_back(glm::vec3(0));
    return pts;
}

glm::vec3 ShakeAt(const std::vector<glm::vec3>& pts, float t) {
    // Each point owns an equal share of the time. With 5 points, t = 0.3 gives f = 1.5, halfway
    // from pts[0] to pts[1]; t = 1 is held to the last index and lands on the closing zero.
    float f = std::clamp(t, 0.f, 1.f) * pts.size();
    size_t i = std::min(static_cast<size_t>(f), pts.size() - 1);
    glm::vec3 from = i == 0 ? glm::vec3(0) : pts[i - 1];
    return from + (pts[i] - from) * std::clamp(f - i, 0.f, 1.f);
}

}  // namespace

// Offsets are added to the position saved at the start, not to the current one, so they never
// accumulate and the closing zero restores it.
Tween ShakePosition(Node* node, float duration, glm::vec3 strength, ShakeOptions options) {
    auto origin = std::make_shared<glm::vec3>();
    auto pts = std::make_shared<std::vector<glm::vec3>>();
    auto t = Tween::Make(
        node, duration,
        [=] {
            *origin = node->localPosition();
            *pts = ShakePoints(duration, strength, options, true);
        },
        [=](float e) { node->SetLocalPosition(*origin + ShakeAt(*pts, e)); });
    t.SetEase(Ease::Linear);
    return t;
}

Tween ShakeRotation(Node* node, float duration, glm::vec3 strength, ShakeOptions options) {
    auto origin = std::make_shared<glm::quat>();
    auto pts = std::make_shared<std::vector<glm::vec3>>();
    auto t = Tween::Make(
        node, duration,
        [=] {
            *origin = node->localRotation();
            *pts = ShakePoints(duration, strength, options, false);
        },
        [=](float e) { node->SetLocalRotation(*origin * QuatFromEuler(ShakeAt(*pts, e))); });
    t.SetEase(Ease::Linear);
    return t;
}

Tween Float(const Object* target, float from, float to, float duration, std::function<void(float)> set) {
    return Tween::Make(target, duration, nullptr,
                       [=, set = std::move(set)](float e) { set(from + (to - from) * e); });
}

Tween Count(const Object* target, int from, int to, float duration, std::function<void(int)> step) {
    auto last = std::make_shared<long long>(0);
    auto t = Tween::Make(
        target, duration,
        [=] {
            *last = from;
            if (step) step(from);
        },
        [=](float e) {
            // Working in double keeps to - from clear of int overflow. Progress that jumps from 2
            // to 5 within one update calls step once, with 5.
            long long v = std::llround(from + (static_cast<double>(to) - from) * std::clamp(e, 0.f, 1.f));
            if (e >= 1) v = to;
            if (v != *last) {
                *last = v;
                if (step) step(static_cast<int>(v));
            }
        });
    t.SetEase(Ease::Linear);
    return t;
}

Tween DelayedCall(float delay, std::function<void()> fn, bool unscaled, const Object* target) {
    // There is nothing to animate: the delay does the waiting and OnComplete makes the call.
    auto t = Tween::Make(target, 0, nullptr, nullptr);
    t.SetDelay(delay).SetUnscaled(unscaled).OnComplete(std::move(fn)).SetEase(Ease::Linear);
    return t;
}

// ---- paths

PathCurve::PathCurve(std::vector<glm::vec3> points) : pts_(std::move(points)) {
    if (pts_.empty()) pts_.push_back(glm::vec3(0));
    // Entry k is the length up to sample k, counted across segments, so segment 1 begins at entry
    // 24.
    cumulative_.push_back(0);
    glm::vec3 prev = pts_[0];
    for (size_t i = 0; i + 1 < pts_.size(); ++i)
        for (int k = 1; k <= samplesPerSegment_; ++k) {
            glm::vec3 p = Segment(i, static_cast<float>(k) / samplesPerSegment_);
            length_ += glm::length(p - prev);
            cumulative_.push_back(length_);
            prev = p;
        }
}

// Requires i + 1 to be a valid index. u = 0 gives pts_[i] and u = 1 gives pts_[i + 1]; the outer
// neighbours only shape the bend.
glm::vec3 PathCurve::Segment(size_t i, float u) const {
    // Ends are doubled so the curve starts and stops on the first and last points.
    const glm::vec3& p1 = pts_[i];
    const glm::vec3& p2 = pts_[i + 1];
    const glm::vec3& p0 = i > 0 ? pts_[i - 1] : p1;
    const glm::vec3& p3 = i + 2 < pts_.size() ? pts_[i + 2] : p2;
    float u2 = u * u, u3 = u2 * u;
    return 0.5f * ((2.f * p1) + (-p0 + p2) * u + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * u2 +
                   (-p0 + 3.f * p1 - 3.f * p2 + p3) * u3);
}

glm::vec3 PathCurve::At(float t) const {
    if (pts_.size() < 2) return pts_[0];
    if (t <= 0) return pts_.front();
    if (t >= 1) return pts_.back();
    if (length_ <= 0) return pts_.front();
    float d = t * length_;
    // Finds the samples around distance d. With lengths 0, 2, 5 and d = 3, k is 2, f is 1/3 and
    // sample is 1.33.
    auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), d);
    size_t k = std::max<size_t>(1, static_cast<size_t>(it - cumulative_.begin()));
    float a = cumulative_[k - 1], b = cumulative_[k];
    float f = b > a ? (d - a) / (b - a) : 0;
    float sample = (k - 1 + f);
    // Sample 30 falls in segment 1 at u = 6 / 24 = 0.25.
    size_t seg = std::min(static_cast<size_t>(sample / samplesPerSegment_), pts_.size() - 2);
    float u = (sample - seg * samplesPerSegment_) / samplesPerSegment_;
    return Segment(seg, std::clamp(u, 0.f, 1.f));
}

}  // namespace tl::tween
