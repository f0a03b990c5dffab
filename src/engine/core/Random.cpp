#include "engine/core/Random.h"

#include <random>

namespace tl {
namespace {
std::mt19937_64& Gen() {
    static std::mt19937_64 g{std::random_device{}()};
    return g;
}

// [0, n) from the 64-bit generator by the nearly divisionless method (Lemire), written out rather than
// left to std::uniform_int_distribution, whose method differs between standard libraries: the same
// seed then draws the same numbers in the desktop program and in the web page. It is the method
// libstdc++ uses, so the desktop's seeded runs draw what they always drew.
__extension__ typedef unsigned __int128 Wide;  // both compilers have it; ISO C++ does not

uint64_t Below(uint64_t n) {
    Wide product = static_cast<Wide>(Gen()()) * n;
    uint64_t low = static_cast<uint64_t>(product);
    if (low < n) {
        uint64_t threshold = (0 - n) % n;
        while (low < threshold) {
            product = static_cast<Wide>(Gen()()) * n;
            low = static_cast<uint64_t>(product);
        }
    }
    return static_cast<uint64_t>(product >> 64);
}
}  // namespace

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(Below(span)));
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
