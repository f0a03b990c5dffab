/*
 * Remembers the spacing and line count of the last layout, so the call made each frame returns
 * early; an empty slot still keeps its gap.
 */
#include "fishing/DeapLines.h"

#include "engine/core/Node.h"
#include "engine/core/Registry.h"

namespace tl {

TL_REGISTER_COMPONENT(DeapLines);

void DeapLines::Layout() {
    if (ratio == _ratio && static_cast<int>(lines.size()) == lineCount) return;
    _ratio = ratio;
    lineCount = static_cast<int>(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i]) lines[i]->SetLocalPosition({0, -ratio * static_cast<float>(i + 1), 0});
}

}  // namespace tl
