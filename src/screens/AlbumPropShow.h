#pragma once
// AlbumPropShow: the detail card of a kind: name and picture once collected, stars, the depths it is
// found at, and the coins a piece of sea food pays.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace tl {

class Image;
class Label;
class Node;
class Stars;
struct IFishConfig;

class AlbumPropShow : public Component {
    TL_COMPONENT_TYPE(AlbumPropShow)
public:
    static constexpr float kPopTime = 0.2f;

    Ref<Node> mes;
    Ref<Image> fishIcon;
    Ref<Label> tMes, tName;
    Ref<Stars> star;
    SpritePtr unknown;
    Ref<Label> coinLabel;
    bool isWaiting = false;

    void Reflect(Reflector& r) override;
    void RefreshUI(const IFishConfig& config);
    void ClickClose();
    // The card's width for its height: 1.2 × height, or the picture's aspect (1.2 to 2) once collected.
    static float CardWidth(float height, bool collected, float iconAspect);
};

}  // namespace tl
