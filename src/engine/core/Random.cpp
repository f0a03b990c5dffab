/*
 * Draws integers and reals from one shared 64-bit Mersenne Twister, seeded from std::random_device
 * until Seed restarts it from a chosen value.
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
    return std::uniform_int_distribution<int>(lo, hi - 1)(Gen());
}

float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    // Closed interval: draw on [0, 1] with the end point reachable.
    double u = static_cast<double>(Gen()() >> 11) / static_cast<double>((1ull << 53) - 1);
    // The 53 bits kept reach at most 2^53 - 1, which divides to exactly 1.
    return static_cast<float>(lo + (hi - lo) * u);
}

float Random::Value() { return Range(0.f, 1.f); }
void Random::Seed(uint64_t seed) { Gen().seed(seed); }

}  // namespace tl
