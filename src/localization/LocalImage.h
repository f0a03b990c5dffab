#pragma once
// LocalImage: a picture per language, on a screen image (textType 0) or a world sprite (1).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "localization/LocalInit.h"
#include "localization/LocalRefresh.h"

namespace tl {

class LocalImage : public Component {
    TL_COMPONENT_TYPE(LocalImage)
public:
    struct Images {
        std::string name;
        std::vector<int> languages;
        SpritePtr sprite;
    };
    int textType = 0;  // 0 Image, 1 WorldSprite
    std::vector<Images> images;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Image> image;
    int language = -1;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void SetText();

private:
    LocalRefresh refresh_;
};

TL_DECLARE_FIELD_IO(LocalImage::Images);

}  // namespace tl
