#pragma once
// ZongZiFish: on a festival fish's scrape model, the character card it carries. When the model starts
// the station draws the card and the fish shows its picture.
#include <string>

#include "engine/core/Component.h"

namespace tl {

class SpriteRenderer;

class ZongZiFish : public Component {
    TL_COMPONENT_TYPE(ZongZiFish)
public:
    Ref<SpriteRenderer> collectionItem;
    std::string path = "Image/activity/duanwu/fishText_";

    void Start() override;
    void Reflect(Reflector& r) override;
    void SetCollectionItem(int collectionItemId);
};

}  // namespace tl
