#pragma once
// A simple value crossing to or from the device's own code: nothing, a flag, a number or a text.
#include <string>
#include <variant>
#include <vector>

namespace tl {

using PlatformValue = std::variant<std::monostate, bool, int, long long, double, std::string>;
using PlatformArgs = std::vector<PlatformValue>;

}  // namespace tl
