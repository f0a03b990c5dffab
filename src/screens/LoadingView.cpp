/*
 * Shows one loading picture, at once or with a fade, and releases it after fading out. Both ways
 * of showing pick the picture before the view appears.
 */
#include "screens/LoadingView.h"

#include "engine/core/Registry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace tl {

TL_REGISTER_COMPONENT(LoadingView);

Ref<LoadingView> LoadingView::Instance;

void LoadingView::Reflect(Reflector& r) {
    ViewBase::Reflect(r);
    r("sps", sps);
    r("image", image);
}

void LoadingView::Awake() {
    ViewBase::Awake();
    Instance = this;
}

void LoadingView::OnDestroy() {
    if (Instance == this) Instance.Reset();
    ViewBase::OnDestroy();
}

// An index outside the list, or an unset image, leaves the current picture unchanged.
void LoadingView::Pick(int index) {
    if (image && index >= 0 && index < static_cast<int>(sps.size())) image->sprite = Sprite::Load(sps[index]);
}

void LoadingView::Show(int index) {
    Pick(index);
    ShowWithoutAnim();
    // Restores full alpha in case an earlier fade left it lower.
    if (canvasGroup) canvasGroup->alpha = 1;
}

void LoadingView::Hide() {
    // The picture goes once the fade is over.
    AnimAlphaHide([self = Ref<LoadingView>(this)] {
        if (self && self->image) self->image->sprite = nullptr;
    });
}

void LoadingView::ShowWithAlpha(int index) {
    Pick(index);
    AnimAlphaShow();
}

}  // namespace tl
