#pragma once
// ContentSizeFitter: sizes its rectangle to its content on each axis: a layout group's content, or the
// graphic's preferred size (a label's text). Scroll view contents and chat bubbles use it.
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/ui/UIBehaviour.h"

namespace tl {

enum class FitMode { Unconstrained, MinSize, PreferredSize };
TL_DECLARE_FIELD_IO(FitMode);

class ContentSizeFitter : public UIBehaviour {
    TL_COMPONENT_TYPE(ContentSizeFitter)
public:
    ContentSizeFitter() { uiKind = kFitter; }
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Reflect(Reflector& r) override {
        r("horizontalFit", horizontalFit);
        r("verticalFit", verticalFit);
    }
    // Resizes the rectangle; true when its size changed.
    bool Fit();

private:
    uint64_t textKey_ = 0;
    bool hasKey_ = false;
    glm::vec2 textSize_{0};
};

}  // namespace tl
