#pragma once
// VerticalLayoutGroup: children stacked top to bottom (bottom to top when reversed).
#include "engine/ui/LinearLayoutGroup.h"

namespace tl {

class VerticalLayoutGroup : public LinearLayoutGroup {
    TL_COMPONENT_TYPE(VerticalLayoutGroup)
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace tl
