#pragma once
// Canvas: the root of a screen of UI, drawn over every camera in logical screen pixels. The scaler makes
// the canvas referenceResolution-sized: with match 1 (height) a 1080-pixel-tall screen shows 1080 canvas
// pixels whatever its width. Canvases draw in sortingOrder; a nested canvas with overrideSorting draws
// with its own order (pop-ups that must sit on top).
#include <glm/vec2.hpp>

#include "engine/ui/UIBehaviour.h"

namespace tl {

class Canvas : public UIBehaviour {
    TL_COMPONENT_TYPE(Canvas)
public:
    Canvas() { uiKind = kCanvas; }
    int sortingOrder = 0;
    bool overrideSorting = false;
    bool scaleWithScreenSize = true;
    glm::vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 1;  // 0 width, 1 height

    void Reflect(Reflector& r) override {
        r("sortingOrder", sortingOrder);
        r("overrideSorting", overrideSorting);
        r("scaleWithScreenSize", scaleWithScreenSize);
        r("referenceResolution", referenceResolution);
        r("matchWidthOrHeight", matchWidthOrHeight);
    }
    void OnEnable() override;
    void OnDisable() override;

    // A canvas with no canvas above it.
    bool isRootCanvas() const;
    // Draws on its own (root, or nested with overrideSorting).
    bool drawsAlone() const { return overrideSorting || isRootCanvas(); }
    float scaleFactor() const { return scale_; }
    // Fits a root canvas to the screen (the canvas walk calls it each frame).
    void FitScreen(glm::vec2 screen);

private:
    float scale_ = 1;
};

}  // namespace tl
