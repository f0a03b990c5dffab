#pragma once
// UIBehaviour: base of the UI components the canvas walks. `uiKind` tells the walk what a component is
// with one cast per component instead of one per type.
#include "engine/core/Component.h"

namespace tl {

class UIBehaviour : public Component {
public:
    enum Kind : unsigned {
        kRect = 1,
        kGraphic = 2,
        kGroup = 4,
        kMask = 8,
        kLayout = 16,
        kFitter = 32,
        kCanvas = 64,
    };
    unsigned uiKind = 0;
};

}  // namespace tl
