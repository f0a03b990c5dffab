#pragma once
// Sorting layers by name, back to front. "Default" exists from the start; a name first met in a renderer
// is added after the known ones (with a warning), so define the order at start-up with Set.
#include <string>
#include <string_view>
#include <vector>

namespace tl {

class SortingLayers {
public:
    static void Set(std::vector<std::string> backToFront);
    static int IndexOf(std::string_view name);
    static const std::vector<std::string>& Names();
};

}  // namespace tl
