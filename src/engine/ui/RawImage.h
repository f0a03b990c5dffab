#pragma once
// RawImage: a whole texture with a UV rectangle (x, y, width, height; origin bottom-left). A rectangle
// outside 0..1 repeats the texture, so scrolling the UVs scrolls the picture.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace tl {

class RawImage : public Graphic {
    TL_COMPONENT_TYPE(RawImage)
public:
    TexturePtr texture;
    glm::vec4 uvRect{0, 0, 1, 1};

    void Reflect(Reflector& r) override {
        Graphic::Reflect(r);
        r("texture", texture);
        r("uvRect", uvRect);
    }
    void Paint(const glm::mat4& localToScreen, const glm::vec4& rect, float alpha) override;
    glm::vec2 PreferredSize() const override;
};

}  // namespace tl
