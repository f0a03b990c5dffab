#pragma once
// HorizontalLayoutGroup: children side by side, left to right (right to left when reversed).
#include "engine/ui/LinearLayoutGroup.h"

namespace tl {

class HorizontalLayoutGroup : public LinearLayoutGroup {
    TL_COMPONENT_TYPE(HorizontalLayoutGroup)
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

}  // namespace tl
