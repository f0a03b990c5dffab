#pragma once
// Checks of the start-up and dock content for `tidelorn content check` (see GameContentCheck.cpp).
#include <string>
#include <vector>

namespace tl {
class ConfigInit;
}

namespace tl::app {

// Problems found, one line each; empty when all is wired. The tables must be loaded in `config`.
std::vector<std::string> CheckGameContent(ConfigInit& config);

}  // namespace tl::app
