#pragma once
// AlbumItem: one kind in the album: its picture once collected (a "not found" picture before), its
// stars (grey until collected), and a tap opens its detail card.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace tl {

class Image;
class Stars;
struct IFishConfig;

class AlbumItem : public Component {
    TL_COMPONENT_TYPE(AlbumItem)
public:
    std::shared_ptr<const IFishConfig> fishConfig;
    Ref<Stars> star;
    Ref<Image> icon;
    SpritePtr unkonwn;

    void Reflect(Reflector& r) override;
    void RefreshUI(std::shared_ptr<const IFishConfig> config, bool unlocked);
    void ClickShow();
};

}  // namespace tl
