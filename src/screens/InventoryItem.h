#pragma once
// InventoryItem: one entry of the bag contents: a count or food value and a picture.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace tl {

class Label;
class Image;

class InventoryItem : public Component {
    TL_COMPONENT_TYPE(InventoryItem)
public:
    Ref<Label> countLabel;
    Ref<Image> icon;

    void RefreshUI(const std::string& str, const SpritePtr& iconSprite);
    void Reflect(Reflector& r) override;
};

}  // namespace tl
