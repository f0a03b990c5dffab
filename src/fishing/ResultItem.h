#pragma once
// ResultItem: one entry of the run's result list: a kind with its count (new badge, stars, unit price
// for sea food, the meat a clean scrape of one fish gives) or the chests with the dragon scales they
// held.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace tl {

class Label;
class Image;
class Stars;
struct IFishConfig;

class ResultItem : public Component {
    TL_COMPONENT_TYPE(ResultItem)
public:
    static constexpr float kPopTime = 0.4f;
    static constexpr float kPopVolume = 0.6f;  // each entry pops in with a soft click

    Ref<Node> newTip;
    Ref<Image> icon;
    Ref<Label> tNum;
    Ref<Stars> star;
    Ref<Label> moneyLabel;
    Ref<Label> dScaleLabel;
    Ref<Label> meatLabel;  // optional; its parent is the meat badge

    // The meat one fish of this row gives when scraped clean; 0 for what is not scraped.
    static int MeatOf(const IFishConfig& config);

    void Reflect(Reflector& r) override;

    void RefreshUI(const IFishConfig& config, int num, bool isNew);
    void RefreshUI(const SpritePtr& iconSp, int num, int dScaleCount);

private:
    void PopIn();
};

}  // namespace tl
