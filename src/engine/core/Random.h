#pragma once
// Uniform random numbers for game rules; seedable so runs and tests repeat.
#include <cstdint>

namespace tl {

class Random {
public:
    // Integer in [lo, hi); returns lo when hi <= lo.
    static int Range(int lo, int hiExclusive);
    // Real in [lo, hi], both ends included.
    static float Range(float lo, float hi);
    static float Value();  // [0, 1]
    static void Seed(uint64_t seed);
};

}  // namespace tl
