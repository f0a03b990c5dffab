// libFuzzer target: what the more-games panel takes from another server, a games list document and
// the pictures it points at. The list either parses or is refused, never longer than the cut; a picture
// either decodes within the size limit or is refused with a reason.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/Games.h"
#include "platform/MoreGamePanel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tl::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (auto games = tl::Games::Parse(bytes)) {
        if (games->games.size() > tl::Games::kMaxGames) __builtin_trap();
        games->Hide({" TideLorn ", ""});
    }
    std::string error;
    auto picture = tl::MoreGamePanel::DecodePicture(bytes, "fuzz", error);
    if (picture ? (picture->width() > tl::MoreGamePanel::kMaxPictureSide ||
                   picture->height() > tl::MoreGamePanel::kMaxPictureSide || !error.empty())
                : error.empty())
        __builtin_trap();
    return 0;
}
