#pragma once
// LoadingView: the full-screen loading picture, one per sea area, shown at once or faded in, and
// faded out when the game scene is ready.
#include <vector>

#include "engine/render/Sprite.h"
#include "frame/ViewBase.h"

namespace tl {

class Image;

class LoadingView : public ViewBase {
    TL_COMPONENT_TYPE(LoadingView)
public:
    static Ref<LoadingView> Instance;

    std::vector<SpritePtr> sps;
    Ref<Image> image;

    void Awake() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override;

    void Show() override { Show(0); }
    void Show(int index);
    void ShowWithAlpha(int index);
    void Hide() override { AnimAlphaHide(); }

private:
    void Pick(int index);
};

}  // namespace tl
