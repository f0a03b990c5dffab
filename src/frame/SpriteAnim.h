#pragma once
// SpriteAnim: named picture sequences played on a sprite renderer (icon) and/or an image (iconUI). Each
// picture shows for `speed` seconds; a sequence loops unless finishHide, which hides the node after the
// last picture and puts picture 0 back for the next showing.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace tl {

class SpriteAnim : public Component {
    TL_COMPONENT_TYPE(SpriteAnim)
public:
    struct AnimSprite {
        std::string name;
        float speed = 0.1f;
        bool finishHide = false;
        std::vector<SpritePtr> sprites;
    };
    Ref<SpriteRenderer> icon;
    Ref<Image> iconUI;
    std::vector<AnimSprite> anims;
    std::string nowName;
    const AnimSprite* nowAnim = nullptr;
    float _speed = 0;
    int index = 0;

    void Reflect(Reflector& r) override;
    void Start() override;
    void LateUpdate() override;
    void PlayAnim(const std::string& name);

private:
    void Show(const SpritePtr& s);
};

TL_DECLARE_FIELD_IO(SpriteAnim::AnimSprite);

}  // namespace tl
