#pragma once
// Mask: cuts what its children draw (and where they catch the pointer) to its rectangle. The node's own
// graphic is drawn only when showMaskGraphic is on.
#include "engine/ui/UIBehaviour.h"

namespace tl {

class Mask : public UIBehaviour {
    TL_COMPONENT_TYPE(Mask)
public:
    Mask() { uiKind = kMask; }
    bool showMaskGraphic = true;
    void Reflect(Reflector& r) override { r("showMaskGraphic", showMaskGraphic); }
};

}  // namespace tl
