#pragma once
// Culture-independent, permissive number parsing for table cells and settings: surrounding white
// space, one leading or trailing sign or parentheses for a negative value, "," between digits of the
// whole part, "." as decimal point, an exponent. Integers take a fraction only when it is all zeros
// (after the exponent is applied: "1.5e1" is 15). No white space may follow a leading sign or "(".
#include <optional>
#include <string_view>

namespace tl {

class NumberText {
public:
    // Nothing for text that does not parse or lies outside the 32-bit range.
    static std::optional<int> TryParseInt(std::string_view text);
    // Nothing for text that does not parse or overflows a float; values too small become 0.
    static std::optional<float> TryParseFloat(std::string_view text);
};

}  // namespace tl
