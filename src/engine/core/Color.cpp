/*
 * Converts colours between hex text, floats in 0..1 and bytes, and blends two of them.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace tl {
namespace {
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
// Clamping comes first because a value outside 0..1 would not fit a byte. Rounding, not
// truncating, brings a parsed byte back unchanged.
uint8_t To8(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
}  // namespace

bool Color::Parse(std::string_view t, Color& out) {
    if (t.empty() || t[0] != '#' || (t.size() != 7 && t.size() != 9)) return false;
    // Six digits fill three entries only, so alpha keeps its 1.
    float v[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < (t.size() - 1) / 2; ++i) {
        int hi = Hex(t[1 + 2 * i]), lo = Hex(t[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        v[i] = (hi * 16 + lo) / 255.f;
    }
    // Written only once every digit has passed; a failed parse leaves out as it was.
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

std::string Color::ToHex() const {
    // The float decides, not the byte: an alpha of 0.999 still prints eight digits, ending in FF.
    return a >= 1.f ? fmt::format("#{:02X}{:02X}{:02X}", R8(), G8(), B8())
                    : fmt::format("#{:02X}{:02X}{:02X}{:02X}", R8(), G8(), B8(), A8());
}

uint8_t Color::R8() const { return To8(r); }
uint8_t Color::G8() const { return To8(g); }
uint8_t Color::B8() const { return To8(b); }
uint8_t Color::A8() const { return To8(a); }

// t is not clamped, so values outside 0..1 extrapolate.
Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace tl
