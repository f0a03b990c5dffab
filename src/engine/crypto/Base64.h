#pragma once
// Standard Base64 ("+", "/", "=" padding, no line breaks) over OpenSSL.
#include <optional>
#include <string>
#include <string_view>

namespace tl {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Space, tab, CR and LF are skipped, as text tables and hand-edited files carry them. Anything
    // else outside the alphabet, a length that is not a multiple of 4 or misplaced "=" gives nothing.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace tl
