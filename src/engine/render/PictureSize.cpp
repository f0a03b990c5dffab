/*
 * Reads a picture's pixel size from its bytes alone, decoding no pixels. Read tells PNG and JPEG
 * by their leading bytes and searches anything else as text for an SVG root tag. The PNG path also
 * walks the chunks to set `complete`, the JPEG path steps from segment to segment until a frame
 * header, and the SVG path turns the root tag's attributes into pixels.
 */
#include "engine/render/PictureSize.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tl {
namespace {

uint32_t Be32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
uint32_t Be16(const unsigned char* p) { return uint32_t(p[0]) << 8 | p[1]; }

bool ChunkType(const unsigned char* at, std::string_view type) {
    return std::string_view(reinterpret_cast<const char*>(at), 4) == type;
}

// Every chunk, from the first to the end chunk, lies inside the bytes (length, type, data and CRC).
bool PngComplete(const unsigned char* b, size_t n) {
    // The chunks start after the 8-byte signature. Each takes 12 bytes besides its data: length 4,
    // type 4, CRC 4.
    size_t at = 8;
    while (at + 12 <= n) {
        uint64_t length = Be32(b + at);
        // The loop condition keeps n - at - 12 from wrapping below zero, and this check keeps `at`
        // within n after the step.
        if (length > n - at - 12) return false;
        if (ChunkType(b + at + 4, "IEND")) return true;
        at += 12 + length;
    }
    return false;
}

std::optional<PictureSize> Png(const unsigned char* b, size_t n) {
    // The first chunk's type is at 12, its width at 16 and its height at 20, so 24 bytes must be
    // present before any of them is read.
    if (n < 24 || !ChunkType(b + 12, "IHDR")) return std::nullopt;
    PictureSize size{Be32(b + 16), Be32(b + 20)};
    size.complete = PngComplete(b, n);
    return size;
}

std::optional<PictureSize> Jpeg(const unsigned char* b, size_t n) {
    // Starts behind the two-byte start marker that Read has already matched.
    size_t i = 2;
    while (i + 4 <= n) {
        if (b[i] != 0xFF) return std::nullopt;
        unsigned char m = b[i + 1];
        if (m == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (m == 0xD8 || m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {  // markers without a length
            i += 2;
            continue;
        }
        size_t len = Be16(b + i + 2);
        // C4, C8 and CC lie in the frame range but carry no picture size.
        bool frame = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (frame) {
            // The height at i + 5 comes before the width at i + 7, and the last byte read is i +
            // 8.
            if (i + 9 > n) return std::nullopt;
            return PictureSize{Be16(b + i + 7), Be16(b + i + 5)};
        }
        // The length counts its own two bytes, so less than 2 is malformed; the step adds 2 more
        // for the marker.
        if (len < 2) return std::nullopt;
        i += 2 + len;
    }
    return std::nullopt;
}

// A length as the SVG rasteriser reads it, in pixels at 96 dpi; negative when it is relative (%, em).
double SvgLength(std::string_view v) {
    std::string s(v);
    char* end = nullptr;
    double x = std::strtod(s.c_str(), &end);
    std::string unit(end ? end : "");
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.pop_back();
    // A bare number is already pixels. With a unit, "72pt" gives 72 * 96 / 72 = 96.
    if (unit.empty() || unit == "px") return x;
    if (unit == "pt") return x * 96 / 72;
    if (unit == "pc") return x * 16;
    if (unit == "mm") return x * 96 / 25.4;
    if (unit == "cm") return x * 96 / 2.54;
    if (unit == "in") return x * 96;
    return -1;
}

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // Whitespace must come before the name, so looking for width passes over stroke-width.
        bool start = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t eq = at + name.size();
        while (eq < tag.size() && std::isspace(static_cast<unsigned char>(tag[eq]))) ++eq;
        if (!start || eq >= tag.size() || tag[eq] != '=') continue;
        size_t q = eq + 1;
        while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q]))) ++q;
        if (q >= tag.size() || (tag[q] != '"' && tag[q] != '\'')) return std::nullopt;
        size_t close = tag.find(tag[q], q + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return tag.substr(q + 1, close - q - 1);
    }
    return std::nullopt;
}

std::optional<PictureSize> Svg(std::string_view text) {
    size_t open = text.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    size_t close = text.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view tag = text.substr(open, close - open);
    double vw = -1, vh = -1;
    if (auto vb = Attribute(tag, "viewBox")) {
        std::string s(*vb);
        for (char& c : s)
            if (c == ',') c = ' ';
        double x, y;
        // A partial match may already have written vw, so both are reset unless all four numbers
        // were read.
        if (std::sscanf(s.c_str(), "%lf %lf %lf %lf", &x, &y, &vw, &vh) != 4) vw = vh = -1;
    }
    auto side = [&](const char* name, double fallback) {
        auto a = Attribute(tag, name);
        double v = a ? SvgLength(*a) : -1;
        // A missing or relative side takes the viewBox's: width="100%" with viewBox "0 0 24 24"
        // gives 24.
        return v >= 0 ? v : fallback;
    };
    double w = side("width", vw), h = side("height", vh);
    if (!(w >= 0) || !(h >= 0)) return PictureSize{0, 0};  // the rasteriser finds no size: nothing to draw
    auto clampSide = [](double v) {
        // Part pixels round up, so 10.2 becomes 11. Huge or infinite sides become 1e12, which a
        // long long can hold and TooLarge still refuses.
        return std::isfinite(v) && v < 1e12 ? static_cast<long long>(std::ceil(v)) : (long long)1e12;
    };
    return PictureSize{clampSide(w), clampSide(h)};
}

}  // namespace

std::optional<PictureSize> PictureSize::Read(const void* data, size_t size) {
    auto* b = static_cast<const unsigned char*>(data);
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size >= 8 && std::equal(png, png + 8, b)) return Png(b, size);
    if (size >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return Jpeg(b, size);
    return Svg(std::string_view(reinterpret_cast<const char*>(b), size));
}

}  // namespace tl
