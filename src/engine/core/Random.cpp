/*
 * Draws all random numbers from one shared 64-bit Mersenne Twister, seeded by the system's random
 * device until Seed restarts its sequence.
 */
#include "engine/core/Random.h"

#include <random>

namespace tl {
namespace {
std::mt19937_64& Gen() {
    static std::mt19937_64 g{std::random_device{}()};
    return g;
}

}  // namespace

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened to 64 bits because hi - lo can overflow an int: INT_MIN to INT_MAX spans 4294967295.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(UniformBelow(Gen(), span)));
}

float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    // Closed interval: draw on [0, 1] with the end point reachable.
    double u = static_cast<double>(Gen()() >> 11) / static_cast<double>((1ull << 53) - 1);
    return static_cast<float>(lo + (hi - lo) * u);
}

float Random::Value() { return Range(0.f, 1.f); }
void Random::Seed(uint64_t seed) { Gen().seed(seed); }

}  // namespace tl
