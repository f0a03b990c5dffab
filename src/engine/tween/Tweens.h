#pragma once
// Tween factories for nodes and plain values. Other modules add overloads for their own targets in the
// same namespace (tween::Fade(canvasGroup, ...), tween::Color(spriteRenderer, ...)), each a small
// adapter over tween::To.
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace tl {

class Node;

namespace tween {

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t) { return a + (b - a) * t; }
inline glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }
inline glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t) { return a + (b - a) * t; }
// Colours use tl::Lerp from Color.h (found by argument lookup).
// The shortest way round; eases that overshoot extrapolate along the same arc.
glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t);

// From the value `get` reads when the tween starts to `end`. `set` runs only while `target` lives.
template <class T>
Tween To(const Object* target, std::function<T()> get, std::function<void(const T&)> set, T end,
         float duration) {
    auto start = std::make_shared<T>();
    return Tween::Make(
        target, duration, [start, get = std::move(get)] { *start = get(); },
        [start, set = std::move(set), end](float e) { set(Lerp(*start, end, e)); });
}

// ---- nodes (world placement unless the name says local)
Tween Move(Node* node, glm::vec3 to, float duration);
Tween LocalMove(Node* node, glm::vec3 to, float duration);
// One axis (0 x, 1 y, 2 z) of the local position; the others stay free for other tweens.
Tween LocalMoveAxis(Node* node, int axis, float to, float duration);
inline Tween LocalMoveX(Node* n, float to, float d) { return LocalMoveAxis(n, 0, to, d); }
inline Tween LocalMoveY(Node* n, float to, float d) { return LocalMoveAxis(n, 1, to, d); }
inline Tween LocalMoveZ(Node* n, float to, float d) { return LocalMoveAxis(n, 2, to, d); }
// Through `points` from where the node is when the tween starts, on a Catmull-Rom curve at an even
// speed along it. Linear ease by default.
Tween Path(Node* node, std::vector<glm::vec3> points, float duration, bool local = false);
// To Euler angles in degrees, the shortest way round.
Tween Rotate(Node* node, glm::vec3 eulerDegrees, float duration);
Tween LocalRotate(Node* node, glm::vec3 eulerDegrees, float duration);
Tween Scale(Node* node, glm::vec3 to, float duration);
inline Tween Scale(Node* node, float to, float duration) { return Scale(node, glm::vec3(to), duration); }

// Shakes, ending where they began. vibrato: changes of direction per second; randomness: how far in
// degrees each new direction may turn from the opposite of the last; fadeOut: strength shrinks to 0.
struct ShakeOptions {
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
};
Tween ShakePosition(Node* node, float duration, glm::vec3 strength, ShakeOptions options = {});
inline Tween ShakePosition(Node* node, float duration, float strength = 1, ShakeOptions options = {}) {
    return ShakePosition(node, duration, glm::vec3(strength, strength, 0), options);
}
// Strength in degrees per axis of the local Euler angles.
Tween ShakeRotation(Node* node, float duration, glm::vec3 strength = {0, 0, 90}, ShakeOptions options = {});

// ---- values
Tween Float(const Object* target, float from, float to, float duration, std::function<void(float)> set);
// Counts from `from` to `to`, calling `step` once for each new whole value (`from` included, at the
// start; `to` last). Linear ease by default.
Tween Count(const Object* target, int from, int to, float duration, std::function<void(int)> step);
// Calls `fn` after `delay` seconds, in real time unless unscaled is false.
Tween DelayedCall(float delay, std::function<void()> fn, bool unscaled = true,
                  const Object* target = nullptr);

// A point of a Catmull-Rom path through `points`, at fraction `t` of its length (exposed for tests).
class PathCurve {
public:
    explicit PathCurve(std::vector<glm::vec3> points);
    glm::vec3 At(float t) const;
    float length() const { return length_; }

private:
    glm::vec3 Segment(size_t i, float u) const;
    std::vector<glm::vec3> pts_;
    std::vector<float> cumulative_;  // arc length at each sample
    int samplesPerSegment_ = 24;
    float length_ = 0;
};

}  // namespace tween
}  // namespace tl
