#pragma once
// The pixel size a picture will decode to, read from its header without decoding it, so that a
// picture too large to hold in memory is refused before the decoder allocates (or overflows) for it.
#include <cstddef>
#include <optional>

namespace tl {

struct PictureSize {
    // Pictures above this on either side are refused (8192 × 8192 × 4 bytes is 256 MiB).
    static constexpr long long kMaxSide = 8192;
    long long width = 0, height = 0;
    // False for a PNG whose chunks run past the bytes or that stops before its end chunk: a cut-off
    // download or file. The PNG reader takes the short read at the end of such bytes as data it never
    // got (uninitialised memory), so these must not reach the decoder. The JPEG reader ends cut-off
    // bytes itself and SVG is text, so those are always complete.
    bool complete = true;

    // PNG and JPEG by their headers; SVG by the root element's width and height (or its viewBox),
    // as the rasteriser sizes it at 96 dpi. Nothing when the bytes are none of these or the header
    // cannot be read.
    static std::optional<PictureSize> Read(const void* data, size_t size);
    bool TooLarge() const { return width > kMaxSide || height > kMaxSide; }
    // What may reach a decoder: not too large and not cut off.
    bool Acceptable() const { return !TooLarge() && complete; }
};

}  // namespace tl
