#pragma once
// Content check of one fish's scrape model: the station needs its script parts, and the tiles follow
// the table's target count (4 tiles per scale, 40 to 360; the generator may miss by a tenth).
#include <string>

namespace tl {
struct IFishConfig;
}

namespace tl::app {

// "" when the model at `path` is sound for the row, else what is wrong with it. A missing model is
// reported by the caller.
std::string ScrapeModelProblem(const std::string& path, const IFishConfig& row);

}  // namespace tl::app
