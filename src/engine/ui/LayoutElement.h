#pragma once
// LayoutElement: overrides what a layout group or size fitter reads from a child. -1 leaves a value to
// the child's own content; ignoreLayout takes the child out of its group's arrangement.
#include "engine/ui/UIBehaviour.h"

namespace tl {

class LayoutElement : public UIBehaviour {
    TL_COMPONENT_TYPE(LayoutElement)
public:
    bool ignoreLayout = false;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    void Reflect(Reflector& r) override {
        r("ignoreLayout", ignoreLayout);
        r("preferredWidth", preferredWidth);
        r("preferredHeight", preferredHeight);
        r("flexibleWidth", flexibleWidth);
        r("flexibleHeight", flexibleHeight);
    }
};

}  // namespace tl
