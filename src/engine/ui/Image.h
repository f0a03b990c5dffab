#pragma once
// Image: a sprite in the rectangle, drawn simple, sliced (the sprite's borders keep their size) or
// filled by fillAmount (horizontal, vertical, or radial 360 from the top, clockwise unless fillClockwise
// is false). Without a sprite it is a plain colour block.
//
// Prefab: {"type": "Image", "sprite": "Image/ui/panel", "imageType": "Sliced", "color": "#FFFFFF",
// "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 1, "preserveAspect": false,
// "raycastTarget": true}
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace tl {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

TL_DECLARE_FIELD_IO(ImageType);
TL_DECLARE_FIELD_IO(FillMethod);

class Image : public Graphic {
    TL_COMPONENT_TYPE(Image)
public:
    SpritePtr sprite;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 from the left, 1 from the right; vertical: 0 from the bottom, 1 from the top.
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Effects such as grey-out ("_GrayScale"); null for plain drawing.
    MaterialPtr material;

    void Reflect(Reflector& r) override;
    void SetFillAmount(float f);
    void SetSprite(SpritePtr s) { sprite = std::move(s); }
    void SetNativeSize();

    void Paint(const glm::mat4& localToScreen, const glm::vec4& rect, float alpha) override;
    glm::vec2 PreferredSize() const override;
    bool HitTest(glm::vec2 local) const override;

private:
    glm::vec4 DrawRect(const glm::vec4& rect) const;
    void PaintFilled(const glm::mat4& m, const glm::vec4& rect, Color c);
};

}  // namespace tl
