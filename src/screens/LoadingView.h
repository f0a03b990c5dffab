#pragma once
// LoadingView: the full-screen loading picture, one per sea area, shown at once or faded in, and
// faded out when the game scene is ready.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "frame/ViewBase.h"

namespace tl {

class Image;

class LoadingView : public ViewBase {
    TL_COMPONENT_TYPE(LoadingView)
public:
    static Ref<LoadingView> Instance;

    // One picture per sea area, by resource path: the pictures are full-screen, so only the one shown
    // is loaded (and kept while it shows).
    std::vector<std::string> sps;
    Ref<Image> image;

    void Awake() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override;

    void Show() override { Show(0); }
    void Show(int index);
    void ShowWithAlpha(int index);
    void Hide() override;

private:
    void Pick(int index);
};

}  // namespace tl
