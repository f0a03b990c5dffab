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

// [0, n), n > 0, from a uniform 32- or 64-bit generator by the nearly divisionless method (Lemire),
// written out rather than left to std::uniform_int_distribution, whose method differs between standard
// libraries: the same seed then draws the same numbers in the desktop program and in the web page. It
// is the method libstdc++ uses, so the desktop's seeded runs draw what they always drew.
template <class Generator>
uint64_t UniformBelow(Generator& g, uint64_t n) {
    constexpr auto span = Generator::max() - Generator::min();
    static_assert(Generator::min() == 0 && (span == 0xFFFFFFFFu || span == UINT64_MAX),
                  "a generator of whole 32 or 64 bits");
    if constexpr (span == 0xFFFFFFFFu) {
        const auto range = static_cast<uint32_t>(n);  // a 32-bit generator draws below 2^32 only
        uint64_t product = static_cast<uint64_t>(g()) * range;
        auto low = static_cast<uint32_t>(product);
        if (low < range) {
            const uint32_t threshold = (0u - range) % range;
            while (low < threshold) {
                product = static_cast<uint64_t>(g()) * range;
                low = static_cast<uint32_t>(product);
            }
        }
        return product >> 32;
    } else {
        __extension__ typedef unsigned __int128 Wide;  // both compilers have it; ISO C++ does not
        Wide product = static_cast<Wide>(g()) * n;
        auto low = static_cast<uint64_t>(product);
        if (low < n) {
            const uint64_t threshold = (0 - n) % n;
            while (low < threshold) {
                product = static_cast<Wide>(g()) * n;
                low = static_cast<uint64_t>(product);
            }
        }
        return static_cast<uint64_t>(product >> 64);
    }
}

}  // namespace tl
