#pragma once
// Graphic: something the canvas draws in its node's rectangle (images, raw images, labels). The colour
// multiplies the picture; raycastTarget makes it catch the pointer.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"
#include "engine/ui/UIBehaviour.h"

namespace tl {

class RectTransform;

class Graphic : public UIBehaviour {
public:
    Graphic() { uiKind = kGraphic; }
    Color color = Color::White();
    bool raycastTarget = true;
    // State tint set by controls (pressed, disabled); multiplies color when drawn.
    Color tint = Color::White();

    void Reflect(Reflector& r) override {
        r("color", color);
        r("raycastTarget", raycastTarget);
    }
    void SetColor(Color c) { color = c; }
    void SetAlpha(float a) { color.a = a; }
    Color drawColor() const { return color * tint; }
    RectTransform* rectTransform() const;

    // Draws into the screen: localToScreen maps the node's local space (rect) to logical screen pixels;
    // alpha is what the canvas groups above leave.
    virtual void Paint(const glm::mat4& localToScreen, const glm::vec4& rect, float alpha) = 0;
    // The size the content asks for (content size fitters, layout groups); the rect size by default.
    virtual glm::vec2 PreferredSize() const;
    // Extra hit test after the rectangle test (filled images, shaped buttons).
    virtual bool HitTest(glm::vec2 local) const { return true; }
};

}  // namespace tl
