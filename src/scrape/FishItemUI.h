#pragma once
// FishItemUI: one fish of the scraping station's list: its row, the bag record it stands for, its
// picture and a selection frame.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace tl {

struct IFishConfig;
struct FishData;
class Image;
class RectTransform;

class FishItemUI : public Component {
    TL_COMPONENT_TYPE(FishItemUI)
public:
    enum class FitType { None = 0, Height = 1, Width = 2 };

    std::shared_ptr<const IFishConfig> fishConfig;
    std::shared_ptr<FishData> fishData;
    float minX = 0, minY = 0;
    Ref<Image> icon;
    Ref<Node> select;
    FitType fitType = FitType::None;
    Ref<RectTransform> iconRect;
    std::function<void()> callBack;

    void Awake() override;
    void Reflect(Reflector& r) override;

    void SetImage(const SpritePtr& sprite);
    void SetSelect(bool show);
    void ClickBack(std::function<void()> action) { callBack = std::move(action); }
    void OnClickItem();
    void Destroy();
};

}  // namespace tl
