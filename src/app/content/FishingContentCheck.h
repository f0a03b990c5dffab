#pragma once
// Checks of the fishing content for `tidelorn content check`: the hook of every hook row, the swimmer
// of every fish row and the area's sea are wired the way the run expects.
#include <string>
#include <vector>

namespace tl {
class ConfigInit;
}

namespace tl::app {

// Problems found in `area` (its tables loaded in `config`), one line each.
std::vector<std::string> CheckFishingContent(ConfigInit& config, int area);

}  // namespace tl::app
