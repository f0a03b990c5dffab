#pragma once
// RandomSprite: shows one of its pictures, chosen at random when it first becomes active.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace tl {

class RandomSprite : public Component {
    TL_COMPONENT_TYPE(RandomSprite)
public:
    std::vector<SpritePtr> sprites;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Image> image;

    void Reflect(Reflector& r) override {
        r("sprites", sprites);
        r("spriteRenderer", spriteRenderer);
        r("image", image);
    }
    void Start() override;
};

}  // namespace tl
